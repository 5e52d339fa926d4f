// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/schema/ProductionDef.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"
#include "vevidiri/model/runtime/ProductionState.h"

namespace vevidiri::internal::config::schema {

namespace query = kd::zero::query;

constinit const members::Attribute<std::u16string>
    ProductionDef::Impl::kProducerClass(Meta::at<Meta::kProductionDef_ProducerClass>, 5,
    members::field<&Impl::m_producerClass>);
constinit const members::ValueList<GlobalNodeRef>
    ProductionDef::Impl::kContributors(Meta::at<Meta::kProductionDef_Contributors>, 6,
    members::field<&Impl::m_contributors>);
constinit const members::HostArray ProductionDef::Impl::kConstructorArgs(
    Meta::at<Meta::kProductionDef_ConstructorArgs>, 7, members::field<&Impl::m_constructorArgs>);
constinit const members::Reference ProductionDef::Impl::kInitialState(
    Meta::at<Meta::kProductionDef_InitialState>, 8, members::field<&Impl::m_initialState>);

constinit const members::Level ProductionDef::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kProductionDef>,
    .super = &ReferableDef::Impl::kLevel,
    .propertyCount = 8,
    .members = members::list<kProducerClass, kContributors, kConstructorArgs, kInitialState>,
};

const kd::zero::meta::Class& ProductionDef::metaClass() { return Meta::at<Meta::kProductionDef>(); }

ProductionDef ProductionDef::create(const kd::zero::Model& model, const kd::zero::Uuid& uuid) {
  return Impl::create<ProductionDef>(model, uuid);
}

runtime::ProductionState ProductionDef::getInitialState() const {
  return (*this)->getInitialState();
}

ProductionDef::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : ReferableDef::Impl(model, uuid), m_contributors(kContributors.makeSequence(this)) {}

ProductionDef::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : ReferableDef::Impl(builder, uuid), m_contributors(kContributors.makeSequence(this)) {}

const members::Level& ProductionDef::Impl::level() const noexcept { return kLevel; }

void ProductionDef::Impl::setKey(const std::u16string& value) { kKey.rekeyInherited(*this, value); }

void ProductionDef::Impl::setProducerClass(const std::u16string& value) {
  kProducerClass.set(*this, value);
}

void ProductionDef::Impl::setConstructorArgs(const qxArray* value) {
  kConstructorArgs.set(*this, value);
}

runtime::ProductionState ProductionDef::Impl::getInitialState() const {
  return kInitialState.get<runtime::ProductionState>(*this);
}

void ProductionDef::Impl::setInitialState(const runtime::ProductionState& value) {
  kInitialState.set(*this, value);
}

void ProductionDef::Impl::basicSetInitialState(const runtime::ProductionState& value) {
  kInitialState.basicSet(*this, value);
}

void ProductionDef::Impl::BuilderImpl::doSetProducerClass(const std::u16string& value) {
  kProducerClass.setPending(*this, value);
}

std::u16string ProductionDef::Impl::BuilderImpl::getProducerClass() const {
  return kProducerClass.getPending(*this, {});
}

void ProductionDef::Impl::BuilderImpl::doAddContributors(const GlobalNodeRef& value) {
  kContributors.addPending(*this, {value});
}

void ProductionDef::Impl::BuilderImpl::doAddContributors(
    std::initializer_list<GlobalNodeRef> values) {
  kContributors.addPending(*this, values);
}

void ProductionDef::Impl::BuilderImpl::doClearContributors() { kContributors.clearPending(*this); }

void ProductionDef::Impl::BuilderImpl::doSetConstructorArgs(const qxArray* value) {
  kConstructorArgs.setPending(*this, value);
}

const qxArray* ProductionDef::Impl::BuilderImpl::getConstructorArgs() const {
  return kConstructorArgs.getPending(*this);
}

void ProductionDef::Impl::BuilderImpl::doSetInitialState(const runtime::ProductionState& value) {
  kInitialState.setPending(*this, value);
}

ProductionDef::Builder::Builder() = default;

ProductionDef::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {}

const query::AttributeOf<ProductionDef, std::uint32_t>& ProductionDef::ordinal() {
  return query::staticConstrainable<query::AttributeOf<ProductionDef, std::uint32_t>,
      Meta::at<Meta::kReferableDef_Ordinal>>();
}

const query::RelationOf<ProductionDef, runtime::ProductionState>& ProductionDef::initialState() {
  return query::staticConstrainable<query::RelationOf<ProductionDef, runtime::ProductionState>,
      Meta::at<Meta::kProductionDef_InitialState>>();
}

const query::RelationOf<ProductionDef, UnresolvedMessage>& ProductionDef::unresolvedMessages() {
  return query::staticConstrainable<query::RelationOf<ProductionDef, UnresolvedMessage>,
      Meta::at<Meta::kBaseDef_UnresolvedMessages>>();
}

ProductionDef::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : ReferableDef::Constrainables(query, type, mode),
    initialState(query::InstanceAttachment(*this), Meta::at<Meta::kProductionDef_InitialState>()) {}

ProductionDef::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::schema
