// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/data/FileParamData.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::data {

namespace query = kd::zero::query;

constinit const members::Attribute<std::u16string>
    FileParamData::Impl::kValue(Meta::at<Meta::kFileParamData_Value>, 11,
    members::field<&Impl::m_value>);

constinit const members::Level FileParamData::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kFileParamData>,
    .super = &FileBasedParamData::Impl::kLevel,
    .propertyCount = 11,
    .members = members::list<kValue>,
};

const kd::zero::meta::Class& FileParamData::metaClass() { return Meta::at<Meta::kFileParamData>(); }

FileParamData FileParamData::create(const kd::zero::Model& model, const kd::zero::Uuid& uuid) {
  return Impl::create<FileParamData>(model, uuid);
}

FileParamData::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : FileBasedParamData::Impl(model, uuid) {}

FileParamData::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : FileBasedParamData::Impl(builder, uuid) {}

const members::Level& FileParamData::Impl::level() const noexcept { return kLevel; }

void FileParamData::Impl::setValue(const std::u16string& value) { kValue.set(*this, value); }

void FileParamData::Impl::BuilderImpl::doSetValue(const std::u16string& value) {
  kValue.setPending(*this, value);
}

std::u16string FileParamData::Impl::BuilderImpl::getValue() const {
  return kValue.getPending(*this, {});
}

FileParamData::Builder::Builder() = default;

FileParamData::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {}

const query::AttributeOf<FileParamData, bool>& FileParamData::enabled() {
  return query::staticConstrainable<query::AttributeOf<FileParamData, bool>,
      Meta::at<Meta::kDataObject_Enabled>>();
}

const query::AttributeOf<FileParamData, bool>& FileParamData::visible() {
  return query::staticConstrainable<query::AttributeOf<FileParamData, bool>,
      Meta::at<Meta::kDataObject_Visible>>();
}

const query::AttributeOf<FileParamData, bool>& FileParamData::refreshable() {
  return query::staticConstrainable<query::AttributeOf<FileParamData, bool>,
      Meta::at<Meta::kParamData_Refreshable>>();
}

const query::AttributeOf<FileParamData, bool>& FileParamData::allowFolders() {
  return query::staticConstrainable<query::AttributeOf<FileParamData, bool>,
      Meta::at<Meta::kFileBasedParamData_AllowFolders>>();
}

const query::AttributeOf<FileParamData, bool>& FileParamData::allowMultiSelect() {
  return query::staticConstrainable<query::AttributeOf<FileParamData, bool>,
      Meta::at<Meta::kFileBasedParamData_AllowMultiSelect>>();
}

const query::AttributeOf<FileParamData, std::u16string>& FileParamData::initialDir() {
  return query::staticConstrainable<query::AttributeOf<FileParamData, std::u16string>,
      Meta::at<Meta::kFileBasedParamData_InitialDir>>();
}

const query::AttributeOf<FileParamData, std::u16string>& FileParamData::value() {
  return query::staticConstrainable<query::AttributeOf<FileParamData, std::u16string>,
      Meta::at<Meta::kFileParamData_Value>>();
}

FileParamData::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : FileBasedParamData::Constrainables(query, type, mode),
    value(query::InstanceAttachment(*this), Meta::at<Meta::kFileParamData_Value>()) {}

FileParamData::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::data
