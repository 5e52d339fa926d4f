// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/data/IntegerParamData.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::data {

namespace query = kd::zero::query;

constinit const members::Attribute<std::int64_t>
    IntegerParamData::Impl::kValue(Meta::at<Meta::kIntegerParamData_Value>, 12,
    members::field<&Impl::m_value>);
constinit const members::ValueList<std::int64_t>
    IntegerParamData::Impl::kAllowedValues(Meta::at<Meta::kIntegerParamData_AllowedValues>, 13,
    members::field<&Impl::m_allowedValues>);

constinit const members::Level IntegerParamData::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kIntegerParamData>,
    .super = &NumericParamData::Impl::kLevel,
    .propertyCount = 13,
    .members = members::list<kValue, kAllowedValues>,
};

const kd::zero::meta::Class& IntegerParamData::metaClass() {
  return Meta::at<Meta::kIntegerParamData>();
}

IntegerParamData IntegerParamData::create(const kd::zero::Model& model,
    const kd::zero::Uuid& uuid) {
  return Impl::create<IntegerParamData>(model, uuid);
}

IntegerParamData::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : NumericParamData::Impl(model, uuid), m_allowedValues(kAllowedValues.makeSequence(this)) {}

IntegerParamData::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : NumericParamData::Impl(builder, uuid), m_allowedValues(kAllowedValues.makeSequence(this)) {}

const members::Level& IntegerParamData::Impl::level() const noexcept { return kLevel; }

void IntegerParamData::Impl::setValue(std::int64_t value) { kValue.set(*this, value); }

void IntegerParamData::Impl::BuilderImpl::doSetValue(std::int64_t value) {
  kValue.setPending(*this, value);
}

std::int64_t IntegerParamData::Impl::BuilderImpl::getValue() const {
  return kValue.getPending(*this, 0);
}

void IntegerParamData::Impl::BuilderImpl::doAddAllowedValues(std::int64_t value) {
  kAllowedValues.addPending(*this, {value});
}

void IntegerParamData::Impl::BuilderImpl::doAddAllowedValues(
    std::initializer_list<std::int64_t> values) {
  kAllowedValues.addPending(*this, values);
}

void IntegerParamData::Impl::BuilderImpl::doClearAllowedValues() {
  kAllowedValues.clearPending(*this);
}

IntegerParamData::Builder::Builder() = default;

IntegerParamData::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {}

const query::AttributeOf<IntegerParamData, bool>& IntegerParamData::enabled() {
  return query::staticConstrainable<query::AttributeOf<IntegerParamData, bool>,
      Meta::at<Meta::kDataObject_Enabled>>();
}

const query::AttributeOf<IntegerParamData, bool>& IntegerParamData::visible() {
  return query::staticConstrainable<query::AttributeOf<IntegerParamData, bool>,
      Meta::at<Meta::kDataObject_Visible>>();
}

const query::AttributeOf<IntegerParamData, bool>& IntegerParamData::refreshable() {
  return query::staticConstrainable<query::AttributeOf<IntegerParamData, bool>,
      Meta::at<Meta::kParamData_Refreshable>>();
}

const query::AttributeOf<IntegerParamData, double>& IntegerParamData::min() {
  return query::staticConstrainable<query::AttributeOf<IntegerParamData, double>,
      Meta::at<Meta::kNumericParamData_Min>>();
}

const query::AttributeOf<IntegerParamData, double>& IntegerParamData::max() {
  return query::staticConstrainable<query::AttributeOf<IntegerParamData, double>,
      Meta::at<Meta::kNumericParamData_Max>>();
}

const query::AttributeOf<IntegerParamData, double>& IntegerParamData::stepSize() {
  return query::staticConstrainable<query::AttributeOf<IntegerParamData, double>,
      Meta::at<Meta::kNumericParamData_StepSize>>();
}

const query::AttributeOf<IntegerParamData, bool>& IntegerParamData::includeMin() {
  return query::staticConstrainable<query::AttributeOf<IntegerParamData, bool>,
      Meta::at<Meta::kNumericParamData_IncludeMin>>();
}

const query::AttributeOf<IntegerParamData, bool>& IntegerParamData::includeMax() {
  return query::staticConstrainable<query::AttributeOf<IntegerParamData, bool>,
      Meta::at<Meta::kNumericParamData_IncludeMax>>();
}

const query::AttributeOf<IntegerParamData, std::int64_t>& IntegerParamData::value() {
  return query::staticConstrainable<query::AttributeOf<IntegerParamData, std::int64_t>,
      Meta::at<Meta::kIntegerParamData_Value>>();
}

IntegerParamData::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : NumericParamData::Constrainables(query, type, mode),
    value(query::InstanceAttachment(*this), Meta::at<Meta::kIntegerParamData_Value>()) {}

IntegerParamData::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::data
