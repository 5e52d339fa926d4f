// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/data/DoubleArrayParamData.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::data {

namespace query = kd::zero::query;

constinit const members::ValueList<double>
    DoubleArrayParamData::Impl::kValue(Meta::at<Meta::kDoubleArrayParamData_Value>, 12,
    members::field<&Impl::m_value>);
constinit const members::ValueList<double>
    DoubleArrayParamData::Impl::kAllowedValues(Meta::at<Meta::kDoubleArrayParamData_AllowedValues>,
    13, members::field<&Impl::m_allowedValues>);
constinit const members::Attribute<zqboost::optional<std::uint32_t>>
    DoubleArrayParamData::Impl::kMaxLength(Meta::at<Meta::kDoubleArrayParamData_MaxLength>, 14,
    members::field<&Impl::m_maxLength>);
constinit const members::Attribute<zqboost::optional<std::uint32_t>>
    DoubleArrayParamData::Impl::kMinLength(Meta::at<Meta::kDoubleArrayParamData_MinLength>, 15,
    members::field<&Impl::m_minLength>);

constinit const members::Level DoubleArrayParamData::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kDoubleArrayParamData>,
    .super = &NumericParamData::Impl::kLevel,
    .propertyCount = 15,
    .members = members::list<kValue, kAllowedValues, kMaxLength, kMinLength>,
};

const kd::zero::meta::Class& DoubleArrayParamData::metaClass() {
  return Meta::at<Meta::kDoubleArrayParamData>();
}

DoubleArrayParamData DoubleArrayParamData::create(const kd::zero::Model& model,
    const kd::zero::Uuid& uuid) {
  return Impl::create<DoubleArrayParamData>(model, uuid);
}

DoubleArrayParamData::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : NumericParamData::Impl(model, uuid), m_value(kValue.makeSequence(this)),
    m_allowedValues(kAllowedValues.makeSequence(this)) {}

DoubleArrayParamData::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : NumericParamData::Impl(builder, uuid), m_value(kValue.makeSequence(this)),
    m_allowedValues(kAllowedValues.makeSequence(this)) {}

const members::Level& DoubleArrayParamData::Impl::level() const noexcept { return kLevel; }

void DoubleArrayParamData::Impl::setMaxLength(const zqboost::optional<std::uint32_t>& value) {
  kMaxLength.set(*this, value);
}

void DoubleArrayParamData::Impl::setMinLength(const zqboost::optional<std::uint32_t>& value) {
  kMinLength.set(*this, value);
}

void DoubleArrayParamData::Impl::BuilderImpl::doAddValue(double value) {
  kValue.addPending(*this, {value});
}

void DoubleArrayParamData::Impl::BuilderImpl::doAddValue(std::initializer_list<double> values) {
  kValue.addPending(*this, values);
}

void DoubleArrayParamData::Impl::BuilderImpl::doClearValue() { kValue.clearPending(*this); }

void DoubleArrayParamData::Impl::BuilderImpl::doAddAllowedValues(double value) {
  kAllowedValues.addPending(*this, {value});
}

void DoubleArrayParamData::Impl::BuilderImpl::doAddAllowedValues(
    std::initializer_list<double> values) {
  kAllowedValues.addPending(*this, values);
}

void DoubleArrayParamData::Impl::BuilderImpl::doClearAllowedValues() {
  kAllowedValues.clearPending(*this);
}

void DoubleArrayParamData::Impl::BuilderImpl::doSetMaxLength(
    const zqboost::optional<std::uint32_t>& value) {
  kMaxLength.setPending(*this, value);
}

zqboost::optional<std::uint32_t> DoubleArrayParamData::Impl::BuilderImpl::getMaxLength() const {
  return kMaxLength.getPending(*this, {});
}

void DoubleArrayParamData::Impl::BuilderImpl::doSetMinLength(
    const zqboost::optional<std::uint32_t>& value) {
  kMinLength.setPending(*this, value);
}

zqboost::optional<std::uint32_t> DoubleArrayParamData::Impl::BuilderImpl::getMinLength() const {
  return kMinLength.getPending(*this, {});
}

DoubleArrayParamData::Builder::Builder() = default;

DoubleArrayParamData::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {}

const query::AttributeOf<DoubleArrayParamData, bool>& DoubleArrayParamData::enabled() {
  return query::staticConstrainable<query::AttributeOf<DoubleArrayParamData, bool>,
      Meta::at<Meta::kDataObject_Enabled>>();
}

const query::AttributeOf<DoubleArrayParamData, bool>& DoubleArrayParamData::visible() {
  return query::staticConstrainable<query::AttributeOf<DoubleArrayParamData, bool>,
      Meta::at<Meta::kDataObject_Visible>>();
}

const query::AttributeOf<DoubleArrayParamData, bool>& DoubleArrayParamData::refreshable() {
  return query::staticConstrainable<query::AttributeOf<DoubleArrayParamData, bool>,
      Meta::at<Meta::kParamData_Refreshable>>();
}

const query::AttributeOf<DoubleArrayParamData, double>& DoubleArrayParamData::min() {
  return query::staticConstrainable<query::AttributeOf<DoubleArrayParamData, double>,
      Meta::at<Meta::kNumericParamData_Min>>();
}

const query::AttributeOf<DoubleArrayParamData, double>& DoubleArrayParamData::max() {
  return query::staticConstrainable<query::AttributeOf<DoubleArrayParamData, double>,
      Meta::at<Meta::kNumericParamData_Max>>();
}

const query::AttributeOf<DoubleArrayParamData, double>& DoubleArrayParamData::stepSize() {
  return query::staticConstrainable<query::AttributeOf<DoubleArrayParamData, double>,
      Meta::at<Meta::kNumericParamData_StepSize>>();
}

const query::AttributeOf<DoubleArrayParamData, bool>& DoubleArrayParamData::includeMin() {
  return query::staticConstrainable<query::AttributeOf<DoubleArrayParamData, bool>,
      Meta::at<Meta::kNumericParamData_IncludeMin>>();
}

const query::AttributeOf<DoubleArrayParamData, bool>& DoubleArrayParamData::includeMax() {
  return query::staticConstrainable<query::AttributeOf<DoubleArrayParamData, bool>,
      Meta::at<Meta::kNumericParamData_IncludeMax>>();
}

const query::AttributeOf<DoubleArrayParamData, std::uint32_t, true>&
    DoubleArrayParamData::maxLength() {
  return query::staticConstrainable<query::AttributeOf<DoubleArrayParamData, std::uint32_t, true>,
      Meta::at<Meta::kDoubleArrayParamData_MaxLength>>();
}

const query::AttributeOf<DoubleArrayParamData, std::uint32_t, true>&
    DoubleArrayParamData::minLength() {
  return query::staticConstrainable<query::AttributeOf<DoubleArrayParamData, std::uint32_t, true>,
      Meta::at<Meta::kDoubleArrayParamData_MinLength>>();
}

DoubleArrayParamData::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : NumericParamData::Constrainables(query, type, mode),
    maxLength(query::InstanceAttachment(*this), Meta::at<Meta::kDoubleArrayParamData_MaxLength>()),
    minLength(query::InstanceAttachment(*this),
    Meta::at<Meta::kDoubleArrayParamData_MinLength>()) {}

DoubleArrayParamData::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::data
