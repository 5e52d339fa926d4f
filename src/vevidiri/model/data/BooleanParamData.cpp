// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/data/BooleanParamData.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::data {

namespace query = kd::zero::query;

constinit const members::Attribute<bool>
    BooleanParamData::Impl::kValue(Meta::at<Meta::kBooleanParamData_Value>, 7,
    members::field<&Impl::m_value>);
constinit const members::ValueList<bool>
    BooleanParamData::Impl::kAllowedValues(Meta::at<Meta::kBooleanParamData_AllowedValues>, 8,
    members::field<&Impl::m_allowedValues>);

constinit const members::Level BooleanParamData::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kBooleanParamData>,
    .super = &ParamData::Impl::kLevel,
    .propertyCount = 8,
    .members = members::list<kValue, kAllowedValues>,
};

const kd::zero::meta::Class& BooleanParamData::metaClass() {
  return Meta::at<Meta::kBooleanParamData>();
}

BooleanParamData BooleanParamData::create(const kd::zero::Model& model,
    const kd::zero::Uuid& uuid) {
  return Impl::create<BooleanParamData>(model, uuid);
}

BooleanParamData::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : ParamData::Impl(model, uuid), m_allowedValues(kAllowedValues.makeSequence(this)) {}

BooleanParamData::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : ParamData::Impl(builder, uuid), m_allowedValues(kAllowedValues.makeSequence(this)) {}

const members::Level& BooleanParamData::Impl::level() const noexcept { return kLevel; }

void BooleanParamData::Impl::setValue(bool value) { kValue.set(*this, value); }

void BooleanParamData::Impl::BuilderImpl::doSetValue(bool value) {
  kValue.setPending(*this, value);
}

bool BooleanParamData::Impl::BuilderImpl::getValue() const {
  return kValue.getPending(*this, false);
}

void BooleanParamData::Impl::BuilderImpl::doAddAllowedValues(bool value) {
  kAllowedValues.addPending(*this, {value});
}

void BooleanParamData::Impl::BuilderImpl::doAddAllowedValues(std::initializer_list<bool> values) {
  kAllowedValues.addPending(*this, values);
}

void BooleanParamData::Impl::BuilderImpl::doClearAllowedValues() {
  kAllowedValues.clearPending(*this);
}

BooleanParamData::Builder::Builder() = default;

BooleanParamData::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {}

const query::AttributeOf<BooleanParamData, bool>& BooleanParamData::enabled() {
  return query::staticConstrainable<query::AttributeOf<BooleanParamData, bool>,
      Meta::at<Meta::kDataObject_Enabled>>();
}

const query::AttributeOf<BooleanParamData, bool>& BooleanParamData::visible() {
  return query::staticConstrainable<query::AttributeOf<BooleanParamData, bool>,
      Meta::at<Meta::kDataObject_Visible>>();
}

const query::AttributeOf<BooleanParamData, bool>& BooleanParamData::refreshable() {
  return query::staticConstrainable<query::AttributeOf<BooleanParamData, bool>,
      Meta::at<Meta::kParamData_Refreshable>>();
}

const query::AttributeOf<BooleanParamData, bool>& BooleanParamData::value() {
  return query::staticConstrainable<query::AttributeOf<BooleanParamData, bool>,
      Meta::at<Meta::kBooleanParamData_Value>>();
}

BooleanParamData::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : ParamData::Constrainables(query, type, mode),
    value(query::InstanceAttachment(*this), Meta::at<Meta::kBooleanParamData_Value>()) {}

BooleanParamData::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::data
