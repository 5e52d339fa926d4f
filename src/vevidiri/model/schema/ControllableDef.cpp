// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/schema/ControllableDef.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"
#include "vevidiri/model/schema/ControllerRef.h"
#include "vevidiri/model/schema/FollowsDef.h"

namespace vevidiri::internal::config::schema {

namespace query = kd::zero::query;

constinit const members::ValueList<GlobalNodeRef>
    ControllableDef::Impl::kRequires(Meta::at<Meta::kControllableDef_Requires>, 5,
    members::field<&Impl::m_requires>);
constinit const members::ValueList<EvalDef>
    ControllableDef::Impl::kLogic(Meta::at<Meta::kControllableDef_Logic>, 6,
    members::field<&Impl::m_logic>);
constinit const members::Children ControllableDef::Impl::kControllers(
    Meta::at<Meta::kControllableDef_Controllers>, 7, members::field<&Impl::m_controllers>);
constinit const members::Children ControllableDef::Impl::kFollows(
    Meta::at<Meta::kControllableDef_Follows>, 8, members::field<&Impl::m_follows>);
constinit const members::Attribute<bool>
    ControllableDef::Impl::kInitDuringBuild(Meta::at<Meta::kControllableDef_InitDuringBuild>, 9,
    members::field<&Impl::m_initDuringBuild>);

constinit const members::Level ControllableDef::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kControllableDef>,
    .super = &ReferableDef::Impl::kLevel,
    .propertyCount = 9,
    .members = members::list<kRequires, kLogic, kControllers, kFollows, kInitDuringBuild>,
};

const kd::zero::meta::Class& ControllableDef::metaClass() {
  return Meta::at<Meta::kControllableDef>();
}

ControllerRef ControllableDef::createIntoControllers(members::BuilderWrapper<ControllerRef> child,
    const kd::zero::Uuid& uuid) const {
  return (*this)->createIntoControllers(child, uuid);
}

FollowsDef ControllableDef::createIntoFollows(members::BuilderWrapper<FollowsDef> child,
    const kd::zero::Uuid& uuid) const {
  return (*this)->createIntoFollows(child, uuid);
}

ControllableDef::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : ReferableDef::Impl(model, uuid), m_requires(kRequires.makeSequence(this)),
    m_logic(kLogic.makeSequence(this)),
    m_controllers(kControllers.makeSequence<ControllerRef>(this)),
    m_follows(kFollows.makeSequence<FollowsDef>(this)) {}

ControllableDef::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : ReferableDef::Impl(builder, uuid), m_requires(kRequires.makeSequence(this)),
    m_logic(kLogic.makeSequence(this)),
    m_controllers(kControllers.makeSequence<ControllerRef>(this)),
    m_follows(kFollows.makeSequence<FollowsDef>(this)) {}

const members::Level& ControllableDef::Impl::level() const noexcept { return kLevel; }

const kd::zero::ElementSequence<ControllerRef>& ControllableDef::Impl::getControllers() const {
  return kControllers.access(*this, m_controllers);
}

kd::zero::ElementSequence<ControllerRef>& ControllableDef::Impl::getControllersMutable() {
  return kControllers.access(*this, m_controllers);
}

ControllerRef ControllableDef::Impl::createIntoControllers(
    members::BuilderWrapper<ControllerRef> child, const kd::zero::Uuid& uuid) {
  return kControllers.createInto(*this, child, uuid);
}

const kd::zero::ElementSequence<FollowsDef>& ControllableDef::Impl::getFollows() const {
  return kFollows.access(*this, m_follows);
}

kd::zero::ElementSequence<FollowsDef>& ControllableDef::Impl::getFollowsMutable() {
  return kFollows.access(*this, m_follows);
}

FollowsDef ControllableDef::Impl::createIntoFollows(members::BuilderWrapper<FollowsDef> child,
    const kd::zero::Uuid& uuid) {
  return kFollows.createInto(*this, child, uuid);
}

void ControllableDef::Impl::setInitDuringBuild(bool value) { kInitDuringBuild.set(*this, value); }

void ControllableDef::Impl::BuilderImpl::doAddRequires(const GlobalNodeRef& value) {
  kRequires.addPending(*this, {value});
}

void ControllableDef::Impl::BuilderImpl::doAddRequires(
    std::initializer_list<GlobalNodeRef> values) {
  kRequires.addPending(*this, values);
}

void ControllableDef::Impl::BuilderImpl::doClearRequires() { kRequires.clearPending(*this); }

void ControllableDef::Impl::BuilderImpl::doAddLogic(const EvalDef& value) {
  kLogic.addPending(*this, {value});
}

void ControllableDef::Impl::BuilderImpl::doAddLogic(std::initializer_list<EvalDef> values) {
  kLogic.addPending(*this, values);
}

void ControllableDef::Impl::BuilderImpl::doClearLogic() { kLogic.clearPending(*this); }

void ControllableDef::Impl::BuilderImpl::doAddControllers(
    std::unique_ptr<kd::zero::ModelElement::Builder> child) {
  kControllers.addPending(*this, std::move(child));
}

void ControllableDef::Impl::BuilderImpl::doClearControllers() { kControllers.clearPending(*this); }

void ControllableDef::Impl::BuilderImpl::doAddFollows(
    std::unique_ptr<kd::zero::ModelElement::Builder> child) {
  kFollows.addPending(*this, std::move(child));
}

void ControllableDef::Impl::BuilderImpl::doClearFollows() { kFollows.clearPending(*this); }

void ControllableDef::Impl::BuilderImpl::doSetInitDuringBuild(bool value) {
  kInitDuringBuild.setPending(*this, value);
}

bool ControllableDef::Impl::BuilderImpl::getInitDuringBuild() const {
  return kInitDuringBuild.getPending(*this, false);
}

const query::AttributeOf<ControllableDef, std::uint32_t>& ControllableDef::ordinal() {
  return query::staticConstrainable<query::AttributeOf<ControllableDef, std::uint32_t>,
      Meta::at<Meta::kReferableDef_Ordinal>>();
}

const query::AttributeOf<ControllableDef, bool>& ControllableDef::initDuringBuild() {
  return query::staticConstrainable<query::AttributeOf<ControllableDef, bool>,
      Meta::at<Meta::kControllableDef_InitDuringBuild>>();
}

const query::RelationOf<ControllableDef, UnresolvedMessage>& ControllableDef::unresolvedMessages() {
  return query::staticConstrainable<query::RelationOf<ControllableDef, UnresolvedMessage>,
      Meta::at<Meta::kBaseDef_UnresolvedMessages>>();
}

const query::RelationOf<ControllableDef, ControllerRef>& ControllableDef::controllers() {
  return query::staticConstrainable<query::RelationOf<ControllableDef, ControllerRef>,
      Meta::at<Meta::kControllableDef_Controllers>>();
}

const query::RelationOf<ControllableDef, FollowsDef>& ControllableDef::follows() {
  return query::staticConstrainable<query::RelationOf<ControllableDef, FollowsDef>,
      Meta::at<Meta::kControllableDef_Follows>>();
}

ControllableDef::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : ReferableDef::Constrainables(query, type, mode),
    initDuringBuild(query::InstanceAttachment(*this),
    Meta::at<Meta::kControllableDef_InitDuringBuild>()),
    controllers(query::InstanceAttachment(*this), Meta::at<Meta::kControllableDef_Controllers>()),
    follows(query::InstanceAttachment(*this), Meta::at<Meta::kControllableDef_Follows>()) {}

ControllableDef::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::schema
