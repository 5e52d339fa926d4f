// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/schema/ParamDef.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"
#include "vevidiri/model/runtime/ParamState.h"
#include "vevidiri/model/schema/ProductionRef.h"

namespace vevidiri::internal::config::schema {

namespace query = kd::zero::query;

constinit const members::Reference ParamDef::Impl::kInitialState(
    Meta::at<Meta::kParamDef_InitialState>, 10, members::field<&Impl::m_initialState>);
constinit const members::Children ParamDef::Impl::kProductionRefs(
    Meta::at<Meta::kParamDef_ProductionRefs>, 11, members::field<&Impl::m_productionRefs>);

constinit const members::Level ParamDef::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kParamDef>,
    .super = &ControllableDef::Impl::kLevel,
    .propertyCount = 11,
    .members = members::list<kInitialState, kProductionRefs>,
};

const kd::zero::meta::Class& ParamDef::metaClass() { return Meta::at<Meta::kParamDef>(); }

ParamDef ParamDef::create(const kd::zero::Model& model, const kd::zero::Uuid& uuid) {
  return Impl::create<ParamDef>(model, uuid);
}

runtime::ParamState ParamDef::getInitialState() const { return (*this)->getInitialState(); }

ProductionRef ParamDef::createIntoProductionRefs(members::BuilderWrapper<ProductionRef> child,
    const kd::zero::Uuid& uuid) const {
  return (*this)->createIntoProductionRefs(child, uuid);
}

ParamDef::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : ControllableDef::Impl(model, uuid),
    m_productionRefs(
    kProductionRefs.makeMap<ProductionRef, &ProductionRef::Impl::getTargetKey>(this)) {}

ParamDef::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : ControllableDef::Impl(builder, uuid),
    m_productionRefs(
    kProductionRefs.makeMap<ProductionRef, &ProductionRef::Impl::getTargetKey>(this)) {}

const members::Level& ParamDef::Impl::level() const noexcept { return kLevel; }

void ParamDef::Impl::setKey(const std::u16string& value) { kKey.rekeyInherited(*this, value); }

runtime::ParamState ParamDef::Impl::getInitialState() const {
  return kInitialState.get<runtime::ParamState>(*this);
}

void ParamDef::Impl::setInitialState(const runtime::ParamState& value) {
  kInitialState.set(*this, value);
}

void ParamDef::Impl::basicSetInitialState(const runtime::ParamState& value) {
  kInitialState.basicSet(*this, value);
}

const kd::zero::ElementMap<std::u16string, ProductionRef>&
    ParamDef::Impl::getProductionRefs() const {
  return kProductionRefs.access(*this, m_productionRefs);
}

kd::zero::ElementMap<std::u16string, ProductionRef>& ParamDef::Impl::getProductionRefsMutable() {
  return kProductionRefs.access(*this, m_productionRefs);
}

ProductionRef ParamDef::Impl::createIntoProductionRefs(members::BuilderWrapper<ProductionRef> child,
    const kd::zero::Uuid& uuid) {
  return kProductionRefs.createInto(*this, child, uuid);
}

void ParamDef::Impl::BuilderImpl::doSetInitialState(const runtime::ParamState& value) {
  kInitialState.setPending(*this, value);
}

void ParamDef::Impl::BuilderImpl::doAddProductionRefs(
    std::unique_ptr<kd::zero::ModelElement::Builder> child) {
  kProductionRefs.addPending(*this, std::move(child));
}

void ParamDef::Impl::BuilderImpl::doClearProductionRefs() { kProductionRefs.clearPending(*this); }

ParamDef::Builder::Builder() = default;

ParamDef::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {}

const query::AttributeOf<ParamDef, std::uint32_t>& ParamDef::ordinal() {
  return query::staticConstrainable<query::AttributeOf<ParamDef, std::uint32_t>,
      Meta::at<Meta::kReferableDef_Ordinal>>();
}

const query::AttributeOf<ParamDef, bool>& ParamDef::initDuringBuild() {
  return query::staticConstrainable<query::AttributeOf<ParamDef, bool>,
      Meta::at<Meta::kControllableDef_InitDuringBuild>>();
}

const query::RelationOf<ParamDef, runtime::ParamState>& ParamDef::initialState() {
  return query::staticConstrainable<query::RelationOf<ParamDef, runtime::ParamState>,
      Meta::at<Meta::kParamDef_InitialState>>();
}

const query::RelationOf<ParamDef, UnresolvedMessage>& ParamDef::unresolvedMessages() {
  return query::staticConstrainable<query::RelationOf<ParamDef, UnresolvedMessage>,
      Meta::at<Meta::kBaseDef_UnresolvedMessages>>();
}

const query::RelationOf<ParamDef, ControllerRef>& ParamDef::controllers() {
  return query::staticConstrainable<query::RelationOf<ParamDef, ControllerRef>,
      Meta::at<Meta::kControllableDef_Controllers>>();
}

const query::RelationOf<ParamDef, FollowsDef>& ParamDef::follows() {
  return query::staticConstrainable<query::RelationOf<ParamDef, FollowsDef>,
      Meta::at<Meta::kControllableDef_Follows>>();
}

const query::RelationOf<ParamDef, ProductionRef>& ParamDef::productionRefs() {
  return query::staticConstrainable<query::RelationOf<ParamDef, ProductionRef>,
      Meta::at<Meta::kParamDef_ProductionRefs>>();
}

ParamDef::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : ControllableDef::Constrainables(query, type, mode),
    initialState(query::InstanceAttachment(*this), Meta::at<Meta::kParamDef_InitialState>()),
    productionRefs(query::InstanceAttachment(*this), Meta::at<Meta::kParamDef_ProductionRefs>()) {}

ParamDef::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::schema
