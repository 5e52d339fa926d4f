// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/data/EnumArrayParamData.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::data {

namespace query = kd::zero::query;

constinit const members::ValueList<std::u16string>
    EnumArrayParamData::Impl::kValue(Meta::at<Meta::kEnumArrayParamData_Value>, 8,
    members::field<&Impl::m_value>);
constinit const members::Attribute<zqboost::optional<std::uint32_t>>
    EnumArrayParamData::Impl::kMaxLength(Meta::at<Meta::kEnumArrayParamData_MaxLength>, 9,
    members::field<&Impl::m_maxLength>);
constinit const members::Attribute<zqboost::optional<std::uint32_t>>
    EnumArrayParamData::Impl::kMinLength(Meta::at<Meta::kEnumArrayParamData_MinLength>, 10,
    members::field<&Impl::m_minLength>);

constinit const members::Level EnumArrayParamData::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kEnumArrayParamData>,
    .super = &EnumBasedParamData::Impl::kLevel,
    .propertyCount = 10,
    .members = members::list<kValue, kMaxLength, kMinLength>,
};

const kd::zero::meta::Class& EnumArrayParamData::metaClass() {
  return Meta::at<Meta::kEnumArrayParamData>();
}

EnumArrayParamData EnumArrayParamData::create(const kd::zero::Model& model,
    const kd::zero::Uuid& uuid) {
  return Impl::create<EnumArrayParamData>(model, uuid);
}

EnumArrayParamData::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : EnumBasedParamData::Impl(model, uuid), m_value(kValue.makeSequence(this)) {}

EnumArrayParamData::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : EnumBasedParamData::Impl(builder, uuid), m_value(kValue.makeSequence(this)) {}

const members::Level& EnumArrayParamData::Impl::level() const noexcept { return kLevel; }

void EnumArrayParamData::Impl::setMaxLength(const zqboost::optional<std::uint32_t>& value) {
  kMaxLength.set(*this, value);
}

void EnumArrayParamData::Impl::setMinLength(const zqboost::optional<std::uint32_t>& value) {
  kMinLength.set(*this, value);
}

void EnumArrayParamData::Impl::BuilderImpl::doAddValue(const std::u16string& value) {
  kValue.addPending(*this, {value});
}

void EnumArrayParamData::Impl::BuilderImpl::doAddValue(
    std::initializer_list<std::u16string> values) {
  kValue.addPending(*this, values);
}

void EnumArrayParamData::Impl::BuilderImpl::doClearValue() { kValue.clearPending(*this); }

void EnumArrayParamData::Impl::BuilderImpl::doSetMaxLength(
    const zqboost::optional<std::uint32_t>& value) {
  kMaxLength.setPending(*this, value);
}

zqboost::optional<std::uint32_t> EnumArrayParamData::Impl::BuilderImpl::getMaxLength() const {
  return kMaxLength.getPending(*this, {});
}

void EnumArrayParamData::Impl::BuilderImpl::doSetMinLength(
    const zqboost::optional<std::uint32_t>& value) {
  kMinLength.setPending(*this, value);
}

zqboost::optional<std::uint32_t> EnumArrayParamData::Impl::BuilderImpl::getMinLength() const {
  return kMinLength.getPending(*this, {});
}

EnumArrayParamData::Builder::Builder() = default;

EnumArrayParamData::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {}

const query::AttributeOf<EnumArrayParamData, bool>& EnumArrayParamData::enabled() {
  return query::staticConstrainable<query::AttributeOf<EnumArrayParamData, bool>,
      Meta::at<Meta::kDataObject_Enabled>>();
}

const query::AttributeOf<EnumArrayParamData, bool>& EnumArrayParamData::visible() {
  return query::staticConstrainable<query::AttributeOf<EnumArrayParamData, bool>,
      Meta::at<Meta::kDataObject_Visible>>();
}

const query::AttributeOf<EnumArrayParamData, bool>& EnumArrayParamData::refreshable() {
  return query::staticConstrainable<query::AttributeOf<EnumArrayParamData, bool>,
      Meta::at<Meta::kParamData_Refreshable>>();
}

const query::AttributeOf<EnumArrayParamData, std::uint32_t, true>& EnumArrayParamData::maxLength() {
  return query::staticConstrainable<query::AttributeOf<EnumArrayParamData, std::uint32_t, true>,
      Meta::at<Meta::kEnumArrayParamData_MaxLength>>();
}

const query::AttributeOf<EnumArrayParamData, std::uint32_t, true>& EnumArrayParamData::minLength() {
  return query::staticConstrainable<query::AttributeOf<EnumArrayParamData, std::uint32_t, true>,
      Meta::at<Meta::kEnumArrayParamData_MinLength>>();
}

EnumArrayParamData::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : EnumBasedParamData::Constrainables(query, type, mode),
    maxLength(query::InstanceAttachment(*this), Meta::at<Meta::kEnumArrayParamData_MaxLength>()),
    minLength(query::InstanceAttachment(*this), Meta::at<Meta::kEnumArrayParamData_MinLength>()) {}

EnumArrayParamData::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::data
