// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/schema/ProfileDef.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"
#include "vevidiri/model/runtime/ProfileState.h"

namespace vevidiri::internal::config::schema {

namespace query = kd::zero::query;

constinit const members::Reference ProfileDef::Impl::kInitialState(
    Meta::at<Meta::kProfileDef_InitialState>, 3, members::field<&Impl::m_initialState>);
constinit const members::Attribute<std::u16string>
    ProfileDef::Impl::kPerspectiveId(Meta::at<Meta::kProfileDef_PerspectiveId>, 4,
    members::field<&Impl::m_perspectiveId>);

constinit const members::Level ProfileDef::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kProfileDef>,
    .super = &InternalDef::Impl::kLevel,
    .propertyCount = 4,
    .members = members::list<kInitialState, kPerspectiveId>,
};

const kd::zero::meta::Class& ProfileDef::metaClass() { return Meta::at<Meta::kProfileDef>(); }

ProfileDef ProfileDef::create(const kd::zero::Model& model, const kd::zero::Uuid& uuid) {
  return Impl::create<ProfileDef>(model, uuid);
}

runtime::ProfileState ProfileDef::getInitialState() const { return (*this)->getInitialState(); }

ProfileDef::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : InternalDef::Impl(model, uuid) {}

ProfileDef::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : InternalDef::Impl(builder, uuid) {}

const members::Level& ProfileDef::Impl::level() const noexcept { return kLevel; }

void ProfileDef::Impl::setId(const std::u16string& value) { kId.rekeyInherited(*this, value); }

runtime::ProfileState ProfileDef::Impl::getInitialState() const {
  return kInitialState.get<runtime::ProfileState>(*this);
}

void ProfileDef::Impl::setInitialState(const runtime::ProfileState& value) {
  kInitialState.set(*this, value);
}

void ProfileDef::Impl::basicSetInitialState(const runtime::ProfileState& value) {
  kInitialState.basicSet(*this, value);
}

void ProfileDef::Impl::setPerspectiveId(const std::u16string& value) {
  kPerspectiveId.set(*this, value);
}

void ProfileDef::Impl::BuilderImpl::doSetInitialState(const runtime::ProfileState& value) {
  kInitialState.setPending(*this, value);
}

void ProfileDef::Impl::BuilderImpl::doSetPerspectiveId(const std::u16string& value) {
  kPerspectiveId.setPending(*this, value);
}

std::u16string ProfileDef::Impl::BuilderImpl::getPerspectiveId() const {
  return kPerspectiveId.getPending(*this, {});
}

ProfileDef::Builder::Builder() = default;

ProfileDef::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {}

const query::AttributeOf<ProfileDef, std::u16string>& ProfileDef::id() {
  return query::staticConstrainable<query::AttributeOf<ProfileDef, std::u16string>,
      Meta::at<Meta::kInternalDef_Id>>();
}

const query::AttributeOf<ProfileDef, std::u16string>& ProfileDef::perspectiveId() {
  return query::staticConstrainable<query::AttributeOf<ProfileDef, std::u16string>,
      Meta::at<Meta::kProfileDef_PerspectiveId>>();
}

const query::RelationOf<ProfileDef, runtime::ProfileState>& ProfileDef::initialState() {
  return query::staticConstrainable<query::RelationOf<ProfileDef, runtime::ProfileState>,
      Meta::at<Meta::kProfileDef_InitialState>>();
}

const query::RelationOf<ProfileDef, UnresolvedMessage>& ProfileDef::unresolvedMessages() {
  return query::staticConstrainable<query::RelationOf<ProfileDef, UnresolvedMessage>,
      Meta::at<Meta::kBaseDef_UnresolvedMessages>>();
}

ProfileDef::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : InternalDef::Constrainables(query, type, mode),
    perspectiveId(query::InstanceAttachment(*this), Meta::at<Meta::kProfileDef_PerspectiveId>()),
    initialState(query::InstanceAttachment(*this), Meta::at<Meta::kProfileDef_InitialState>()) {}

ProfileDef::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::schema
