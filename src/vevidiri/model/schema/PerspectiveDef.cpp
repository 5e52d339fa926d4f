// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/schema/PerspectiveDef.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"
#include "vevidiri/model/runtime/PerspectiveState.h"

namespace vevidiri::internal::config::schema {

namespace query = kd::zero::query;

constinit const members::Reference PerspectiveDef::Impl::kInitialState(
    Meta::at<Meta::kPerspectiveDef_InitialState>, 3, members::field<&Impl::m_initialState>);
constinit const members::ValueList<std::uint32_t>
    PerspectiveDef::Impl::kMemberOrdinals(Meta::at<Meta::kPerspectiveDef_MemberOrdinals>, 4,
    members::field<&Impl::m_memberOrdinals>);
constinit const members::Attribute<std::u16string>
    PerspectiveDef::Impl::kMainProfileId(Meta::at<Meta::kPerspectiveDef_MainProfileId>, 5,
    members::field<&Impl::m_mainProfileId>);

constinit const members::Level PerspectiveDef::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kPerspectiveDef>,
    .super = &InternalDef::Impl::kLevel,
    .propertyCount = 5,
    .members = members::list<kInitialState, kMemberOrdinals, kMainProfileId>,
};

const kd::zero::meta::Class& PerspectiveDef::metaClass() {
  return Meta::at<Meta::kPerspectiveDef>();
}

PerspectiveDef PerspectiveDef::create(const kd::zero::Model& model, const kd::zero::Uuid& uuid) {
  return Impl::create<PerspectiveDef>(model, uuid);
}

runtime::PerspectiveState PerspectiveDef::getInitialState() const {
  return (*this)->getInitialState();
}

PerspectiveDef::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : InternalDef::Impl(model, uuid), m_memberOrdinals(kMemberOrdinals.makeSequence(this)) {}

PerspectiveDef::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : InternalDef::Impl(builder, uuid), m_memberOrdinals(kMemberOrdinals.makeSequence(this)) {}

const members::Level& PerspectiveDef::Impl::level() const noexcept { return kLevel; }

void PerspectiveDef::Impl::setId(const std::u16string& value) { kId.rekeyInherited(*this, value); }

runtime::PerspectiveState PerspectiveDef::Impl::getInitialState() const {
  return kInitialState.get<runtime::PerspectiveState>(*this);
}

void PerspectiveDef::Impl::setInitialState(const runtime::PerspectiveState& value) {
  kInitialState.set(*this, value);
}

void PerspectiveDef::Impl::basicSetInitialState(const runtime::PerspectiveState& value) {
  kInitialState.basicSet(*this, value);
}

void PerspectiveDef::Impl::setMainProfileId(const std::u16string& value) {
  kMainProfileId.set(*this, value);
}

void PerspectiveDef::Impl::BuilderImpl::doSetInitialState(const runtime::PerspectiveState& value) {
  kInitialState.setPending(*this, value);
}

void PerspectiveDef::Impl::BuilderImpl::doAddMemberOrdinals(std::uint32_t value) {
  kMemberOrdinals.addPending(*this, {value});
}

void PerspectiveDef::Impl::BuilderImpl::doAddMemberOrdinals(
    std::initializer_list<std::uint32_t> values) {
  kMemberOrdinals.addPending(*this, values);
}

void PerspectiveDef::Impl::BuilderImpl::doClearMemberOrdinals() {
  kMemberOrdinals.clearPending(*this);
}

void PerspectiveDef::Impl::BuilderImpl::doSetMainProfileId(const std::u16string& value) {
  kMainProfileId.setPending(*this, value);
}

std::u16string PerspectiveDef::Impl::BuilderImpl::getMainProfileId() const {
  return kMainProfileId.getPending(*this, {});
}

PerspectiveDef::Builder::Builder() = default;

PerspectiveDef::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {}

const query::AttributeOf<PerspectiveDef, std::u16string>& PerspectiveDef::id() {
  return query::staticConstrainable<query::AttributeOf<PerspectiveDef, std::u16string>,
      Meta::at<Meta::kInternalDef_Id>>();
}

const query::AttributeOf<PerspectiveDef, std::u16string>& PerspectiveDef::mainProfileId() {
  return query::staticConstrainable<query::AttributeOf<PerspectiveDef, std::u16string>,
      Meta::at<Meta::kPerspectiveDef_MainProfileId>>();
}

const query::RelationOf<PerspectiveDef, runtime::PerspectiveState>& PerspectiveDef::initialState() {
  return query::staticConstrainable<query::RelationOf<PerspectiveDef, runtime::PerspectiveState>,
      Meta::at<Meta::kPerspectiveDef_InitialState>>();
}

const query::RelationOf<PerspectiveDef, UnresolvedMessage>& PerspectiveDef::unresolvedMessages() {
  return query::staticConstrainable<query::RelationOf<PerspectiveDef, UnresolvedMessage>,
      Meta::at<Meta::kBaseDef_UnresolvedMessages>>();
}

PerspectiveDef::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : InternalDef::Constrainables(query, type, mode),
    mainProfileId(query::InstanceAttachment(*this),
    Meta::at<Meta::kPerspectiveDef_MainProfileId>()),
    initialState(query::InstanceAttachment(*this),
    Meta::at<Meta::kPerspectiveDef_InitialState>()) {}

PerspectiveDef::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::schema
