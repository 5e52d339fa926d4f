// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/data/DoubleParamData.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::data {

namespace query = kd::zero::query;

constinit const members::Attribute<double>
    DoubleParamData::Impl::kValue(Meta::at<Meta::kDoubleParamData_Value>, 12,
    members::field<&Impl::m_value>);
constinit const members::ValueList<double>
    DoubleParamData::Impl::kAllowedValues(Meta::at<Meta::kDoubleParamData_AllowedValues>, 13,
    members::field<&Impl::m_allowedValues>);

constinit const members::Level DoubleParamData::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kDoubleParamData>,
    .super = &NumericParamData::Impl::kLevel,
    .propertyCount = 13,
    .members = members::list<kValue, kAllowedValues>,
};

const kd::zero::meta::Class& DoubleParamData::metaClass() {
  return Meta::at<Meta::kDoubleParamData>();
}

DoubleParamData DoubleParamData::create(const kd::zero::Model& model, const kd::zero::Uuid& uuid) {
  return Impl::create<DoubleParamData>(model, uuid);
}

DoubleParamData::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : NumericParamData::Impl(model, uuid), m_allowedValues(kAllowedValues.makeSequence(this)) {}

DoubleParamData::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : NumericParamData::Impl(builder, uuid), m_allowedValues(kAllowedValues.makeSequence(this)) {}

const members::Level& DoubleParamData::Impl::level() const noexcept { return kLevel; }

void DoubleParamData::Impl::setValue(double value) { kValue.set(*this, value); }

void DoubleParamData::Impl::BuilderImpl::doSetValue(double value) {
  kValue.setPending(*this, value);
}

double DoubleParamData::Impl::BuilderImpl::getValue() const {
  return kValue.getPending(*this, 0.0);
}

void DoubleParamData::Impl::BuilderImpl::doAddAllowedValues(double value) {
  kAllowedValues.addPending(*this, {value});
}

void DoubleParamData::Impl::BuilderImpl::doAddAllowedValues(std::initializer_list<double> values) {
  kAllowedValues.addPending(*this, values);
}

void DoubleParamData::Impl::BuilderImpl::doClearAllowedValues() {
  kAllowedValues.clearPending(*this);
}

DoubleParamData::Builder::Builder() = default;

DoubleParamData::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {}

const query::AttributeOf<DoubleParamData, bool>& DoubleParamData::enabled() {
  return query::staticConstrainable<query::AttributeOf<DoubleParamData, bool>,
      Meta::at<Meta::kDataObject_Enabled>>();
}

const query::AttributeOf<DoubleParamData, bool>& DoubleParamData::visible() {
  return query::staticConstrainable<query::AttributeOf<DoubleParamData, bool>,
      Meta::at<Meta::kDataObject_Visible>>();
}

const query::AttributeOf<DoubleParamData, bool>& DoubleParamData::refreshable() {
  return query::staticConstrainable<query::AttributeOf<DoubleParamData, bool>,
      Meta::at<Meta::kParamData_Refreshable>>();
}

const query::AttributeOf<DoubleParamData, double>& DoubleParamData::min() {
  return query::staticConstrainable<query::AttributeOf<DoubleParamData, double>,
      Meta::at<Meta::kNumericParamData_Min>>();
}

const query::AttributeOf<DoubleParamData, double>& DoubleParamData::max() {
  return query::staticConstrainable<query::AttributeOf<DoubleParamData, double>,
      Meta::at<Meta::kNumericParamData_Max>>();
}

const query::AttributeOf<DoubleParamData, double>& DoubleParamData::stepSize() {
  return query::staticConstrainable<query::AttributeOf<DoubleParamData, double>,
      Meta::at<Meta::kNumericParamData_StepSize>>();
}

const query::AttributeOf<DoubleParamData, bool>& DoubleParamData::includeMin() {
  return query::staticConstrainable<query::AttributeOf<DoubleParamData, bool>,
      Meta::at<Meta::kNumericParamData_IncludeMin>>();
}

const query::AttributeOf<DoubleParamData, bool>& DoubleParamData::includeMax() {
  return query::staticConstrainable<query::AttributeOf<DoubleParamData, bool>,
      Meta::at<Meta::kNumericParamData_IncludeMax>>();
}

const query::AttributeOf<DoubleParamData, double>& DoubleParamData::value() {
  return query::staticConstrainable<query::AttributeOf<DoubleParamData, double>,
      Meta::at<Meta::kDoubleParamData_Value>>();
}

DoubleParamData::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : NumericParamData::Constrainables(query, type, mode),
    value(query::InstanceAttachment(*this), Meta::at<Meta::kDoubleParamData_Value>()) {}

DoubleParamData::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::data
