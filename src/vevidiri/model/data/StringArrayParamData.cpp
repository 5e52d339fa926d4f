// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/data/StringArrayParamData.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::data {

namespace query = kd::zero::query;

constinit const members::ValueList<std::u16string>
    StringArrayParamData::Impl::kValue(Meta::at<Meta::kStringArrayParamData_Value>, 10,
    members::field<&Impl::m_value>);
constinit const members::Attribute<zqboost::optional<std::uint32_t>>
    StringArrayParamData::Impl::kMaxLength(Meta::at<Meta::kStringArrayParamData_MaxLength>, 11,
    members::field<&Impl::m_maxLength>);
constinit const members::Attribute<zqboost::optional<std::uint32_t>>
    StringArrayParamData::Impl::kMinLength(Meta::at<Meta::kStringArrayParamData_MinLength>, 12,
    members::field<&Impl::m_minLength>);

constinit const members::Level StringArrayParamData::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kStringArrayParamData>,
    .super = &StringBasedParamData::Impl::kLevel,
    .propertyCount = 12,
    .members = members::list<kValue, kMaxLength, kMinLength>,
};

const kd::zero::meta::Class& StringArrayParamData::metaClass() {
  return Meta::at<Meta::kStringArrayParamData>();
}

StringArrayParamData StringArrayParamData::create(const kd::zero::Model& model,
    const kd::zero::Uuid& uuid) {
  return Impl::create<StringArrayParamData>(model, uuid);
}

StringArrayParamData::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : StringBasedParamData::Impl(model, uuid), m_value(kValue.makeSequence(this)) {}

StringArrayParamData::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : StringBasedParamData::Impl(builder, uuid), m_value(kValue.makeSequence(this)) {}

const members::Level& StringArrayParamData::Impl::level() const noexcept { return kLevel; }

void StringArrayParamData::Impl::setMaxLength(const zqboost::optional<std::uint32_t>& value) {
  kMaxLength.set(*this, value);
}

void StringArrayParamData::Impl::setMinLength(const zqboost::optional<std::uint32_t>& value) {
  kMinLength.set(*this, value);
}

void StringArrayParamData::Impl::BuilderImpl::doAddValue(const std::u16string& value) {
  kValue.addPending(*this, {value});
}

void StringArrayParamData::Impl::BuilderImpl::doAddValue(
    std::initializer_list<std::u16string> values) {
  kValue.addPending(*this, values);
}

void StringArrayParamData::Impl::BuilderImpl::doClearValue() { kValue.clearPending(*this); }

void StringArrayParamData::Impl::BuilderImpl::doSetMaxLength(
    const zqboost::optional<std::uint32_t>& value) {
  kMaxLength.setPending(*this, value);
}

zqboost::optional<std::uint32_t> StringArrayParamData::Impl::BuilderImpl::getMaxLength() const {
  return kMaxLength.getPending(*this, {});
}

void StringArrayParamData::Impl::BuilderImpl::doSetMinLength(
    const zqboost::optional<std::uint32_t>& value) {
  kMinLength.setPending(*this, value);
}

zqboost::optional<std::uint32_t> StringArrayParamData::Impl::BuilderImpl::getMinLength() const {
  return kMinLength.getPending(*this, {});
}

StringArrayParamData::Builder::Builder() = default;

StringArrayParamData::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {}

const query::AttributeOf<StringArrayParamData, bool>& StringArrayParamData::enabled() {
  return query::staticConstrainable<query::AttributeOf<StringArrayParamData, bool>,
      Meta::at<Meta::kDataObject_Enabled>>();
}

const query::AttributeOf<StringArrayParamData, bool>& StringArrayParamData::visible() {
  return query::staticConstrainable<query::AttributeOf<StringArrayParamData, bool>,
      Meta::at<Meta::kDataObject_Visible>>();
}

const query::AttributeOf<StringArrayParamData, bool>& StringArrayParamData::refreshable() {
  return query::staticConstrainable<query::AttributeOf<StringArrayParamData, bool>,
      Meta::at<Meta::kParamData_Refreshable>>();
}

const query::AttributeOf<StringArrayParamData, std::u16string>& StringArrayParamData::regex() {
  return query::staticConstrainable<query::AttributeOf<StringArrayParamData, std::u16string>,
      Meta::at<Meta::kStringBasedParamData_Regex>>();
}

const query::AttributeOf<StringArrayParamData, std::uint32_t, true>&
    StringArrayParamData::maxLength() {
  return query::staticConstrainable<query::AttributeOf<StringArrayParamData, std::uint32_t, true>,
      Meta::at<Meta::kStringArrayParamData_MaxLength>>();
}

const query::AttributeOf<StringArrayParamData, std::uint32_t, true>&
    StringArrayParamData::minLength() {
  return query::staticConstrainable<query::AttributeOf<StringArrayParamData, std::uint32_t, true>,
      Meta::at<Meta::kStringArrayParamData_MinLength>>();
}

StringArrayParamData::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : StringBasedParamData::Constrainables(query, type, mode),
    maxLength(query::InstanceAttachment(*this), Meta::at<Meta::kStringArrayParamData_MaxLength>()),
    minLength(query::InstanceAttachment(*this),
    Meta::at<Meta::kStringArrayParamData_MinLength>()) {}

StringArrayParamData::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::data
