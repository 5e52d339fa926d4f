// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/data/EnumBasedParamData.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::data {

namespace query = kd::zero::query;

constinit const members::ValueList<EnumOption>
    EnumBasedParamData::Impl::kAllowedValues(Meta::at<Meta::kEnumBasedParamData_AllowedValues>, 7,
    members::field<&Impl::m_allowedValues>);

constinit const members::Level EnumBasedParamData::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kEnumBasedParamData>,
    .super = &ParamData::Impl::kLevel,
    .propertyCount = 7,
    .members = members::list<kAllowedValues>,
};

const kd::zero::meta::Class& EnumBasedParamData::metaClass() {
  return Meta::at<Meta::kEnumBasedParamData>();
}

EnumBasedParamData::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : ParamData::Impl(model, uuid), m_allowedValues(kAllowedValues.makeSequence(this)) {}

EnumBasedParamData::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : ParamData::Impl(builder, uuid), m_allowedValues(kAllowedValues.makeSequence(this)) {}

const members::Level& EnumBasedParamData::Impl::level() const noexcept { return kLevel; }

void EnumBasedParamData::Impl::BuilderImpl::doAddAllowedValues(const EnumOption& value) {
  kAllowedValues.addPending(*this, {value});
}

void EnumBasedParamData::Impl::BuilderImpl::doAddAllowedValues(
    std::initializer_list<EnumOption> values) {
  kAllowedValues.addPending(*this, values);
}

void EnumBasedParamData::Impl::BuilderImpl::doClearAllowedValues() {
  kAllowedValues.clearPending(*this);
}

const query::AttributeOf<EnumBasedParamData, bool>& EnumBasedParamData::enabled() {
  return query::staticConstrainable<query::AttributeOf<EnumBasedParamData, bool>,
      Meta::at<Meta::kDataObject_Enabled>>();
}

const query::AttributeOf<EnumBasedParamData, bool>& EnumBasedParamData::visible() {
  return query::staticConstrainable<query::AttributeOf<EnumBasedParamData, bool>,
      Meta::at<Meta::kDataObject_Visible>>();
}

const query::AttributeOf<EnumBasedParamData, bool>& EnumBasedParamData::refreshable() {
  return query::staticConstrainable<query::AttributeOf<EnumBasedParamData, bool>,
      Meta::at<Meta::kParamData_Refreshable>>();
}

EnumBasedParamData::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : ParamData::Constrainables(query, type, mode) {}

EnumBasedParamData::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::data
