// Generated from metamodel/runtime.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/runtime/PerspectiveState.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"
#include "vevidiri/model/runtime/ControllableState.h"
#include "vevidiri/model/runtime/ParamState.h"

namespace vevidiri::internal::config::runtime {

namespace query = kd::zero::query;

constinit const members::References PerspectiveState::Impl::kMembers(
    Meta::at<Meta::kPerspectiveState_Members>, 8, members::field<&Impl::m_members>);
constinit const members::View PerspectiveState::Impl::kMemberParams(
    Meta::at<Meta::kPerspectiveState_MemberParams>, 0, members::field<&Impl::m_memberParams>);
constinit const members::Attribute<bool>
    PerspectiveState::Impl::kIsActive(Meta::at<Meta::kPerspectiveState_IsActive>, 9,
    members::field<&Impl::m_isActive>);
constinit const members::Attribute<bool>
    PerspectiveState::Impl::kIsDefault(Meta::at<Meta::kPerspectiveState_IsDefault>, 10,
    members::field<&Impl::m_isDefault>);

constinit const members::Level PerspectiveState::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kPerspectiveState>,
    .super = &GenericUserVisibleState::Impl::kLevel,
    .propertyCount = 10,
    .members = members::list<kMembers, kMemberParams, kIsActive, kIsDefault>,
};

const kd::zero::meta::Class& PerspectiveState::metaClass() {
  return Meta::at<Meta::kPerspectiveState>();
}

PerspectiveState PerspectiveState::create(const kd::zero::Model& model,
    const kd::zero::Uuid& uuid) {
  return Impl::create<PerspectiveState>(model, uuid);
}

PerspectiveState::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : GenericUserVisibleState::Impl(model, uuid),
    m_members(kMembers.makeSet<ControllableState>(this)),
    m_memberParams(kMemberParams.makeView<ParamState>(this, m_members)) {}

PerspectiveState::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : GenericUserVisibleState::Impl(builder, uuid),
    m_members(kMembers.makeSet<ControllableState>(this)),
    m_memberParams(kMemberParams.makeView<ParamState>(this, m_members)) {}

const members::Level& PerspectiveState::Impl::level() const noexcept { return kLevel; }

void PerspectiveState::Impl::setId(const std::u16string& value) {
  kId.rekeyInherited(*this, value);
}

const kd::zero::UnorderedElementSet<ControllableState>& PerspectiveState::Impl::getMembers() const {
  return kMembers.access(*this, m_members);
}

kd::zero::UnorderedElementSet<ControllableState>& PerspectiveState::Impl::getMembersMutable() {
  return kMembers.access(*this, m_members);
}

void PerspectiveState::Impl::setIsActive(bool value) { kIsActive.set(*this, value); }

void PerspectiveState::Impl::setIsDefault(bool value) { kIsDefault.set(*this, value); }

void PerspectiveState::Impl::BuilderImpl::doAddMembers(const ControllableState& value) {
  kMembers.addPending(*this, value);
}

void PerspectiveState::Impl::BuilderImpl::doClearMembers() { kMembers.clearPending(*this); }

void PerspectiveState::Impl::BuilderImpl::doSetIsActive(bool value) {
  kIsActive.setPending(*this, value);
}

bool PerspectiveState::Impl::BuilderImpl::getIsActive() const {
  return kIsActive.getPending(*this, false);
}

void PerspectiveState::Impl::BuilderImpl::doSetIsDefault(bool value) {
  kIsDefault.setPending(*this, value);
}

bool PerspectiveState::Impl::BuilderImpl::getIsDefault() const {
  return kIsDefault.getPending(*this, false);
}

PerspectiveState::Builder::Builder() = default;

PerspectiveState::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {}

const query::AttributeOf<PerspectiveState, bool>& PerspectiveState::enabled() {
  return query::staticConstrainable<query::AttributeOf<PerspectiveState, bool>,
      Meta::at<Meta::kDataObject_Enabled>>();
}

const query::AttributeOf<PerspectiveState, bool>& PerspectiveState::visible() {
  return query::staticConstrainable<query::AttributeOf<PerspectiveState, bool>,
      Meta::at<Meta::kDataObject_Visible>>();
}

const query::AttributeOf<PerspectiveState, std::u16string>& PerspectiveState::id() {
  return query::staticConstrainable<query::AttributeOf<PerspectiveState, std::u16string>,
      Meta::at<Meta::kGenericUserVisibleState_Id>>();
}

const query::AttributeOf<PerspectiveState, bool>& PerspectiveState::isActive() {
  return query::staticConstrainable<query::AttributeOf<PerspectiveState, bool>,
      Meta::at<Meta::kPerspectiveState_IsActive>>();
}

const query::AttributeOf<PerspectiveState, bool>& PerspectiveState::isDefault() {
  return query::staticConstrainable<query::AttributeOf<PerspectiveState, bool>,
      Meta::at<Meta::kPerspectiveState_IsDefault>>();
}

const query::RelationOf<PerspectiveState, Metadata>& PerspectiveState::metadata() {
  return query::staticConstrainable<query::RelationOf<PerspectiveState, Metadata>,
      Meta::at<Meta::kGenericUserVisibleState_Metadata>>();
}

const query::RelationOf<PerspectiveState, ControllableState>& PerspectiveState::members() {
  return query::staticConstrainable<query::RelationOf<PerspectiveState, ControllableState>,
      Meta::at<Meta::kPerspectiveState_Members>>();
}

PerspectiveState::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : GenericUserVisibleState::Constrainables(query, type, mode),
    isActive(query::InstanceAttachment(*this), Meta::at<Meta::kPerspectiveState_IsActive>()),
    isDefault(query::InstanceAttachment(*this), Meta::at<Meta::kPerspectiveState_IsDefault>()),
    members(query::InstanceAttachment(*this), Meta::at<Meta::kPerspectiveState_Members>()) {}

PerspectiveState::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::runtime
