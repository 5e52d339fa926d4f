// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/data/ParamData.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::data {

namespace query = kd::zero::query;

constinit const members::Attribute<bool>
    ParamData::Impl::kRefreshable(Meta::at<Meta::kParamData_Refreshable>, 6,
    members::field<&Impl::m_refreshable>);

constinit const members::Level ParamData::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kParamData>,
    .super = &UserVisibleData::Impl::kLevel,
    .propertyCount = 6,
    .members = members::list<kRefreshable>,
};

const kd::zero::meta::Class& ParamData::metaClass() { return Meta::at<Meta::kParamData>(); }

ParamData::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : UserVisibleData::Impl(model, uuid) {}

ParamData::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : UserVisibleData::Impl(builder, uuid) {}

const members::Level& ParamData::Impl::level() const noexcept { return kLevel; }

void ParamData::Impl::setRefreshable(bool value) { kRefreshable.set(*this, value); }

void ParamData::Impl::BuilderImpl::doSetRefreshable(bool value) {
  kRefreshable.setPending(*this, value);
}

bool ParamData::Impl::BuilderImpl::getRefreshable() const {
  return kRefreshable.getPending(*this, false);
}

const query::AttributeOf<ParamData, bool>& ParamData::enabled() {
  return query::staticConstrainable<query::AttributeOf<ParamData, bool>,
      Meta::at<Meta::kDataObject_Enabled>>();
}

const query::AttributeOf<ParamData, bool>& ParamData::visible() {
  return query::staticConstrainable<query::AttributeOf<ParamData, bool>,
      Meta::at<Meta::kDataObject_Visible>>();
}

const query::AttributeOf<ParamData, bool>& ParamData::refreshable() {
  return query::staticConstrainable<query::AttributeOf<ParamData, bool>,
      Meta::at<Meta::kParamData_Refreshable>>();
}

ParamData::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : UserVisibleData::Constrainables(query, type, mode),
    refreshable(query::InstanceAttachment(*this), Meta::at<Meta::kParamData_Refreshable>()) {}

ParamData::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::data
