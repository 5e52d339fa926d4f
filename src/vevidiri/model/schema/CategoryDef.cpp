// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/schema/CategoryDef.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"
#include "vevidiri/model/runtime/CategoryState.h"

namespace vevidiri::internal::config::schema {

namespace query = kd::zero::query;

constinit const members::Reference CategoryDef::Impl::kInitialState(
    Meta::at<Meta::kCategoryDef_InitialState>, 10, members::field<&Impl::m_initialState>);
constinit const members::ValueList<GlobalNodeRef>
    CategoryDef::Impl::kContents(Meta::at<Meta::kCategoryDef_Contents>, 11,
    members::field<&Impl::m_contents>);
constinit const members::ValueList<GlobalNodeRef>
    CategoryDef::Impl::kTransitiveContents(Meta::at<Meta::kCategoryDef_TransitiveContents>, 12,
    members::field<&Impl::m_transitiveContents>);

constinit const members::Level CategoryDef::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kCategoryDef>,
    .super = &ControllableDef::Impl::kLevel,
    .propertyCount = 12,
    .members = members::list<kInitialState, kContents, kTransitiveContents>,
};

const kd::zero::meta::Class& CategoryDef::metaClass() { return Meta::at<Meta::kCategoryDef>(); }

CategoryDef CategoryDef::create(const kd::zero::Model& model, const kd::zero::Uuid& uuid) {
  return Impl::create<CategoryDef>(model, uuid);
}

runtime::CategoryState CategoryDef::getInitialState() const { return (*this)->getInitialState(); }

CategoryDef::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : ControllableDef::Impl(model, uuid), m_contents(kContents.makeSequence(this)),
    m_transitiveContents(kTransitiveContents.makeSequence(this)) {}

CategoryDef::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : ControllableDef::Impl(builder, uuid), m_contents(kContents.makeSequence(this)),
    m_transitiveContents(kTransitiveContents.makeSequence(this)) {}

const members::Level& CategoryDef::Impl::level() const noexcept { return kLevel; }

runtime::CategoryState CategoryDef::Impl::getInitialState() const {
  return kInitialState.get<runtime::CategoryState>(*this);
}

void CategoryDef::Impl::setInitialState(const runtime::CategoryState& value) {
  kInitialState.set(*this, value);
}

void CategoryDef::Impl::basicSetInitialState(const runtime::CategoryState& value) {
  kInitialState.basicSet(*this, value);
}

void CategoryDef::Impl::BuilderImpl::doSetInitialState(const runtime::CategoryState& value) {
  kInitialState.setPending(*this, value);
}

void CategoryDef::Impl::BuilderImpl::doAddContents(const GlobalNodeRef& value) {
  kContents.addPending(*this, {value});
}

void CategoryDef::Impl::BuilderImpl::doAddContents(std::initializer_list<GlobalNodeRef> values) {
  kContents.addPending(*this, values);
}

void CategoryDef::Impl::BuilderImpl::doClearContents() { kContents.clearPending(*this); }

void CategoryDef::Impl::BuilderImpl::doAddTransitiveContents(const GlobalNodeRef& value) {
  kTransitiveContents.addPending(*this, {value});
}

void CategoryDef::Impl::BuilderImpl::doAddTransitiveContents(
    std::initializer_list<GlobalNodeRef> values) {
  kTransitiveContents.addPending(*this, values);
}

void CategoryDef::Impl::BuilderImpl::doClearTransitiveContents() {
  kTransitiveContents.clearPending(*this);
}

CategoryDef::Builder::Builder() = default;

CategoryDef::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {}

const query::AttributeOf<CategoryDef, std::uint32_t>& CategoryDef::ordinal() {
  return query::staticConstrainable<query::AttributeOf<CategoryDef, std::uint32_t>,
      Meta::at<Meta::kReferableDef_Ordinal>>();
}

const query::AttributeOf<CategoryDef, bool>& CategoryDef::initDuringBuild() {
  return query::staticConstrainable<query::AttributeOf<CategoryDef, bool>,
      Meta::at<Meta::kControllableDef_InitDuringBuild>>();
}

const query::RelationOf<CategoryDef, runtime::CategoryState>& CategoryDef::initialState() {
  return query::staticConstrainable<query::RelationOf<CategoryDef, runtime::CategoryState>,
      Meta::at<Meta::kCategoryDef_InitialState>>();
}

const query::RelationOf<CategoryDef, UnresolvedMessage>& CategoryDef::unresolvedMessages() {
  return query::staticConstrainable<query::RelationOf<CategoryDef, UnresolvedMessage>,
      Meta::at<Meta::kBaseDef_UnresolvedMessages>>();
}

const query::RelationOf<CategoryDef, ControllerRef>& CategoryDef::controllers() {
  return query::staticConstrainable<query::RelationOf<CategoryDef, ControllerRef>,
      Meta::at<Meta::kControllableDef_Controllers>>();
}

const query::RelationOf<CategoryDef, FollowsDef>& CategoryDef::follows() {
  return query::staticConstrainable<query::RelationOf<CategoryDef, FollowsDef>,
      Meta::at<Meta::kControllableDef_Follows>>();
}

CategoryDef::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : ControllableDef::Constrainables(query, type, mode),
    initialState(query::InstanceAttachment(*this), Meta::at<Meta::kCategoryDef_InitialState>()) {}

CategoryDef::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::schema
