// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/data/IntegerArrayParamData.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::data {

namespace query = kd::zero::query;

constinit const members::ValueList<std::int64_t>
    IntegerArrayParamData::Impl::kValue(Meta::at<Meta::kIntegerArrayParamData_Value>, 12,
    members::field<&Impl::m_value>);
constinit const members::ValueList<std::int64_t>
    IntegerArrayParamData::Impl::kAllowedValues(
    Meta::at<Meta::kIntegerArrayParamData_AllowedValues>, 13,
    members::field<&Impl::m_allowedValues>);
constinit const members::Attribute<zqboost::optional<std::uint32_t>>
    IntegerArrayParamData::Impl::kMaxLength(Meta::at<Meta::kIntegerArrayParamData_MaxLength>, 14,
    members::field<&Impl::m_maxLength>);
constinit const members::Attribute<zqboost::optional<std::uint32_t>>
    IntegerArrayParamData::Impl::kMinLength(Meta::at<Meta::kIntegerArrayParamData_MinLength>, 15,
    members::field<&Impl::m_minLength>);

constinit const members::Level IntegerArrayParamData::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kIntegerArrayParamData>,
    .super = &NumericParamData::Impl::kLevel,
    .propertyCount = 15,
    .members = members::list<kValue, kAllowedValues, kMaxLength, kMinLength>,
};

const kd::zero::meta::Class& IntegerArrayParamData::metaClass() {
  return Meta::at<Meta::kIntegerArrayParamData>();
}

IntegerArrayParamData IntegerArrayParamData::create(const kd::zero::Model& model,
    const kd::zero::Uuid& uuid) {
  return Impl::create<IntegerArrayParamData>(model, uuid);
}

IntegerArrayParamData::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : NumericParamData::Impl(model, uuid), m_value(kValue.makeSequence(this)),
    m_allowedValues(kAllowedValues.makeSequence(this)) {}

IntegerArrayParamData::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : NumericParamData::Impl(builder, uuid), m_value(kValue.makeSequence(this)),
    m_allowedValues(kAllowedValues.makeSequence(this)) {}

const members::Level& IntegerArrayParamData::Impl::level() const noexcept { return kLevel; }

void IntegerArrayParamData::Impl::setMaxLength(const zqboost::optional<std::uint32_t>& value) {
  kMaxLength.set(*this, value);
}

void IntegerArrayParamData::Impl::setMinLength(const zqboost::optional<std::uint32_t>& value) {
  kMinLength.set(*this, value);
}

void IntegerArrayParamData::Impl::BuilderImpl::doAddValue(std::int64_t value) {
  kValue.addPending(*this, {value});
}

void IntegerArrayParamData::Impl::BuilderImpl::doAddValue(
    std::initializer_list<std::int64_t> values) {
  kValue.addPending(*this, values);
}

void IntegerArrayParamData::Impl::BuilderImpl::doClearValue() { kValue.clearPending(*this); }

void IntegerArrayParamData::Impl::BuilderImpl::doAddAllowedValues(std::int64_t value) {
  kAllowedValues.addPending(*this, {value});
}

void IntegerArrayParamData::Impl::BuilderImpl::doAddAllowedValues(
    std::initializer_list<std::int64_t> values) {
  kAllowedValues.addPending(*this, values);
}

void IntegerArrayParamData::Impl::BuilderImpl::doClearAllowedValues() {
  kAllowedValues.clearPending(*this);
}

void IntegerArrayParamData::Impl::BuilderImpl::doSetMaxLength(
    const zqboost::optional<std::uint32_t>& value) {
  kMaxLength.setPending(*this, value);
}

zqboost::optional<std::uint32_t> IntegerArrayParamData::Impl::BuilderImpl::getMaxLength() const {
  return kMaxLength.getPending(*this, {});
}

void IntegerArrayParamData::Impl::BuilderImpl::doSetMinLength(
    const zqboost::optional<std::uint32_t>& value) {
  kMinLength.setPending(*this, value);
}

zqboost::optional<std::uint32_t> IntegerArrayParamData::Impl::BuilderImpl::getMinLength() const {
  return kMinLength.getPending(*this, {});
}

IntegerArrayParamData::Builder::Builder() = default;

IntegerArrayParamData::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {}

const query::AttributeOf<IntegerArrayParamData, bool>& IntegerArrayParamData::enabled() {
  return query::staticConstrainable<query::AttributeOf<IntegerArrayParamData, bool>,
      Meta::at<Meta::kDataObject_Enabled>>();
}

const query::AttributeOf<IntegerArrayParamData, bool>& IntegerArrayParamData::visible() {
  return query::staticConstrainable<query::AttributeOf<IntegerArrayParamData, bool>,
      Meta::at<Meta::kDataObject_Visible>>();
}

const query::AttributeOf<IntegerArrayParamData, bool>& IntegerArrayParamData::refreshable() {
  return query::staticConstrainable<query::AttributeOf<IntegerArrayParamData, bool>,
      Meta::at<Meta::kParamData_Refreshable>>();
}

const query::AttributeOf<IntegerArrayParamData, double>& IntegerArrayParamData::min() {
  return query::staticConstrainable<query::AttributeOf<IntegerArrayParamData, double>,
      Meta::at<Meta::kNumericParamData_Min>>();
}

const query::AttributeOf<IntegerArrayParamData, double>& IntegerArrayParamData::max() {
  return query::staticConstrainable<query::AttributeOf<IntegerArrayParamData, double>,
      Meta::at<Meta::kNumericParamData_Max>>();
}

const query::AttributeOf<IntegerArrayParamData, double>& IntegerArrayParamData::stepSize() {
  return query::staticConstrainable<query::AttributeOf<IntegerArrayParamData, double>,
      Meta::at<Meta::kNumericParamData_StepSize>>();
}

const query::AttributeOf<IntegerArrayParamData, bool>& IntegerArrayParamData::includeMin() {
  return query::staticConstrainable<query::AttributeOf<IntegerArrayParamData, bool>,
      Meta::at<Meta::kNumericParamData_IncludeMin>>();
}

const query::AttributeOf<IntegerArrayParamData, bool>& IntegerArrayParamData::includeMax() {
  return query::staticConstrainable<query::AttributeOf<IntegerArrayParamData, bool>,
      Meta::at<Meta::kNumericParamData_IncludeMax>>();
}

const query::AttributeOf<IntegerArrayParamData, std::uint32_t, true>&
    IntegerArrayParamData::maxLength() {
  return query::staticConstrainable<query::AttributeOf<IntegerArrayParamData, std::uint32_t, true>,
      Meta::at<Meta::kIntegerArrayParamData_MaxLength>>();
}

const query::AttributeOf<IntegerArrayParamData, std::uint32_t, true>&
    IntegerArrayParamData::minLength() {
  return query::staticConstrainable<query::AttributeOf<IntegerArrayParamData, std::uint32_t, true>,
      Meta::at<Meta::kIntegerArrayParamData_MinLength>>();
}

IntegerArrayParamData::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : NumericParamData::Constrainables(query, type, mode),
    maxLength(query::InstanceAttachment(*this), Meta::at<Meta::kIntegerArrayParamData_MaxLength>()),
    minLength(query::InstanceAttachment(*this),
    Meta::at<Meta::kIntegerArrayParamData_MinLength>()) {}

IntegerArrayParamData::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::data
