// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/data/FileArrayParamData.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::data {

namespace query = kd::zero::query;

constinit const members::ValueList<std::u16string>
    FileArrayParamData::Impl::kValue(Meta::at<Meta::kFileArrayParamData_Value>, 11,
    members::field<&Impl::m_value>);
constinit const members::Attribute<zqboost::optional<std::uint32_t>>
    FileArrayParamData::Impl::kMaxLength(Meta::at<Meta::kFileArrayParamData_MaxLength>, 12,
    members::field<&Impl::m_maxLength>);
constinit const members::Attribute<zqboost::optional<std::uint32_t>>
    FileArrayParamData::Impl::kMinLength(Meta::at<Meta::kFileArrayParamData_MinLength>, 13,
    members::field<&Impl::m_minLength>);

constinit const members::Level FileArrayParamData::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kFileArrayParamData>,
    .super = &FileBasedParamData::Impl::kLevel,
    .propertyCount = 13,
    .members = members::list<kValue, kMaxLength, kMinLength>,
};

const kd::zero::meta::Class& FileArrayParamData::metaClass() {
  return Meta::at<Meta::kFileArrayParamData>();
}

FileArrayParamData FileArrayParamData::create(const kd::zero::Model& model,
    const kd::zero::Uuid& uuid) {
  return Impl::create<FileArrayParamData>(model, uuid);
}

FileArrayParamData::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : FileBasedParamData::Impl(model, uuid), m_value(kValue.makeSequence(this)) {}

FileArrayParamData::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : FileBasedParamData::Impl(builder, uuid), m_value(kValue.makeSequence(this)) {}

const members::Level& FileArrayParamData::Impl::level() const noexcept { return kLevel; }

void FileArrayParamData::Impl::setMaxLength(const zqboost::optional<std::uint32_t>& value) {
  kMaxLength.set(*this, value);
}

void FileArrayParamData::Impl::setMinLength(const zqboost::optional<std::uint32_t>& value) {
  kMinLength.set(*this, value);
}

void FileArrayParamData::Impl::BuilderImpl::doAddValue(const std::u16string& value) {
  kValue.addPending(*this, {value});
}

void FileArrayParamData::Impl::BuilderImpl::doAddValue(
    std::initializer_list<std::u16string> values) {
  kValue.addPending(*this, values);
}

void FileArrayParamData::Impl::BuilderImpl::doClearValue() { kValue.clearPending(*this); }

void FileArrayParamData::Impl::BuilderImpl::doSetMaxLength(
    const zqboost::optional<std::uint32_t>& value) {
  kMaxLength.setPending(*this, value);
}

zqboost::optional<std::uint32_t> FileArrayParamData::Impl::BuilderImpl::getMaxLength() const {
  return kMaxLength.getPending(*this, {});
}

void FileArrayParamData::Impl::BuilderImpl::doSetMinLength(
    const zqboost::optional<std::uint32_t>& value) {
  kMinLength.setPending(*this, value);
}

zqboost::optional<std::uint32_t> FileArrayParamData::Impl::BuilderImpl::getMinLength() const {
  return kMinLength.getPending(*this, {});
}

FileArrayParamData::Builder::Builder() = default;

FileArrayParamData::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {}

const query::AttributeOf<FileArrayParamData, bool>& FileArrayParamData::enabled() {
  return query::staticConstrainable<query::AttributeOf<FileArrayParamData, bool>,
      Meta::at<Meta::kDataObject_Enabled>>();
}

const query::AttributeOf<FileArrayParamData, bool>& FileArrayParamData::visible() {
  return query::staticConstrainable<query::AttributeOf<FileArrayParamData, bool>,
      Meta::at<Meta::kDataObject_Visible>>();
}

const query::AttributeOf<FileArrayParamData, bool>& FileArrayParamData::refreshable() {
  return query::staticConstrainable<query::AttributeOf<FileArrayParamData, bool>,
      Meta::at<Meta::kParamData_Refreshable>>();
}

const query::AttributeOf<FileArrayParamData, bool>& FileArrayParamData::allowFolders() {
  return query::staticConstrainable<query::AttributeOf<FileArrayParamData, bool>,
      Meta::at<Meta::kFileBasedParamData_AllowFolders>>();
}

const query::AttributeOf<FileArrayParamData, bool>& FileArrayParamData::allowMultiSelect() {
  return query::staticConstrainable<query::AttributeOf<FileArrayParamData, bool>,
      Meta::at<Meta::kFileBasedParamData_AllowMultiSelect>>();
}

const query::AttributeOf<FileArrayParamData, std::u16string>& FileArrayParamData::initialDir() {
  return query::staticConstrainable<query::AttributeOf<FileArrayParamData, std::u16string>,
      Meta::at<Meta::kFileBasedParamData_InitialDir>>();
}

const query::AttributeOf<FileArrayParamData, std::uint32_t, true>& FileArrayParamData::maxLength() {
  return query::staticConstrainable<query::AttributeOf<FileArrayParamData, std::uint32_t, true>,
      Meta::at<Meta::kFileArrayParamData_MaxLength>>();
}

const query::AttributeOf<FileArrayParamData, std::uint32_t, true>& FileArrayParamData::minLength() {
  return query::staticConstrainable<query::AttributeOf<FileArrayParamData, std::uint32_t, true>,
      Meta::at<Meta::kFileArrayParamData_MinLength>>();
}

FileArrayParamData::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : FileBasedParamData::Constrainables(query, type, mode),
    maxLength(query::InstanceAttachment(*this), Meta::at<Meta::kFileArrayParamData_MaxLength>()),
    minLength(query::InstanceAttachment(*this), Meta::at<Meta::kFileArrayParamData_MinLength>()) {}

FileArrayParamData::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::data
