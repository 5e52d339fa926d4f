// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/data/NumericParamData.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::data {

namespace query = kd::zero::query;

constinit const members::Attribute<double>
    NumericParamData::Impl::kMin(Meta::at<Meta::kNumericParamData_Min>, 7,
    members::field<&Impl::m_min>);
constinit const members::Attribute<double>
    NumericParamData::Impl::kMax(Meta::at<Meta::kNumericParamData_Max>, 8,
    members::field<&Impl::m_max>);
constinit const members::Attribute<double>
    NumericParamData::Impl::kStepSize(Meta::at<Meta::kNumericParamData_StepSize>, 9,
    members::field<&Impl::m_stepSize>);
constinit const members::Attribute<bool>
    NumericParamData::Impl::kIncludeMin(Meta::at<Meta::kNumericParamData_IncludeMin>, 10,
    members::field<&Impl::m_includeMin>);
constinit const members::Attribute<bool>
    NumericParamData::Impl::kIncludeMax(Meta::at<Meta::kNumericParamData_IncludeMax>, 11,
    members::field<&Impl::m_includeMax>);

constinit const members::Level NumericParamData::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kNumericParamData>,
    .super = &ParamData::Impl::kLevel,
    .propertyCount = 11,
    .members = members::list<kMin, kMax, kStepSize, kIncludeMin, kIncludeMax>,
};

const kd::zero::meta::Class& NumericParamData::metaClass() {
  return Meta::at<Meta::kNumericParamData>();
}

NumericParamData::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : ParamData::Impl(model, uuid) {}

NumericParamData::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : ParamData::Impl(builder, uuid) {}

const members::Level& NumericParamData::Impl::level() const noexcept { return kLevel; }

void NumericParamData::Impl::setMin(double value) { kMin.set(*this, value); }

void NumericParamData::Impl::setMax(double value) { kMax.set(*this, value); }

void NumericParamData::Impl::setStepSize(double value) { kStepSize.set(*this, value); }

void NumericParamData::Impl::setIncludeMin(bool value) { kIncludeMin.set(*this, value); }

void NumericParamData::Impl::setIncludeMax(bool value) { kIncludeMax.set(*this, value); }

void NumericParamData::Impl::BuilderImpl::doSetMin(double value) { kMin.setPending(*this, value); }

double NumericParamData::Impl::BuilderImpl::getMin() const {
  return kMin.getPending(*this, -2.147483648E9);
}

void NumericParamData::Impl::BuilderImpl::doSetMax(double value) { kMax.setPending(*this, value); }

double NumericParamData::Impl::BuilderImpl::getMax() const {
  return kMax.getPending(*this, 2.147483647E9);
}

void NumericParamData::Impl::BuilderImpl::doSetStepSize(double value) {
  kStepSize.setPending(*this, value);
}

double NumericParamData::Impl::BuilderImpl::getStepSize() const {
  return kStepSize.getPending(*this, 1.0);
}

void NumericParamData::Impl::BuilderImpl::doSetIncludeMin(bool value) {
  kIncludeMin.setPending(*this, value);
}

bool NumericParamData::Impl::BuilderImpl::getIncludeMin() const {
  return kIncludeMin.getPending(*this, true);
}

void NumericParamData::Impl::BuilderImpl::doSetIncludeMax(bool value) {
  kIncludeMax.setPending(*this, value);
}

bool NumericParamData::Impl::BuilderImpl::getIncludeMax() const {
  return kIncludeMax.getPending(*this, true);
}

const query::AttributeOf<NumericParamData, bool>& NumericParamData::enabled() {
  return query::staticConstrainable<query::AttributeOf<NumericParamData, bool>,
      Meta::at<Meta::kDataObject_Enabled>>();
}

const query::AttributeOf<NumericParamData, bool>& NumericParamData::visible() {
  return query::staticConstrainable<query::AttributeOf<NumericParamData, bool>,
      Meta::at<Meta::kDataObject_Visible>>();
}

const query::AttributeOf<NumericParamData, bool>& NumericParamData::refreshable() {
  return query::staticConstrainable<query::AttributeOf<NumericParamData, bool>,
      Meta::at<Meta::kParamData_Refreshable>>();
}

const query::AttributeOf<NumericParamData, double>& NumericParamData::min() {
  return query::staticConstrainable<query::AttributeOf<NumericParamData, double>,
      Meta::at<Meta::kNumericParamData_Min>>();
}

const query::AttributeOf<NumericParamData, double>& NumericParamData::max() {
  return query::staticConstrainable<query::AttributeOf<NumericParamData, double>,
      Meta::at<Meta::kNumericParamData_Max>>();
}

const query::AttributeOf<NumericParamData, double>& NumericParamData::stepSize() {
  return query::staticConstrainable<query::AttributeOf<NumericParamData, double>,
      Meta::at<Meta::kNumericParamData_StepSize>>();
}

const query::AttributeOf<NumericParamData, bool>& NumericParamData::includeMin() {
  return query::staticConstrainable<query::AttributeOf<NumericParamData, bool>,
      Meta::at<Meta::kNumericParamData_IncludeMin>>();
}

const query::AttributeOf<NumericParamData, bool>& NumericParamData::includeMax() {
  return query::staticConstrainable<query::AttributeOf<NumericParamData, bool>,
      Meta::at<Meta::kNumericParamData_IncludeMax>>();
}

NumericParamData::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : ParamData::Constrainables(query, type, mode),
    min(query::InstanceAttachment(*this), Meta::at<Meta::kNumericParamData_Min>()),
    max(query::InstanceAttachment(*this), Meta::at<Meta::kNumericParamData_Max>()),
    stepSize(query::InstanceAttachment(*this), Meta::at<Meta::kNumericParamData_StepSize>()),
    includeMin(query::InstanceAttachment(*this), Meta::at<Meta::kNumericParamData_IncludeMin>()),
    includeMax(query::InstanceAttachment(*this), Meta::at<Meta::kNumericParamData_IncludeMax>()) {}

NumericParamData::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::data
