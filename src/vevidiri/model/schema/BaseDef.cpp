// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/schema/BaseDef.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"
#include "vevidiri/model/schema/UnresolvedMessage.h"

namespace vevidiri::internal::config::schema {

namespace query = kd::zero::query;

constinit const members::Children BaseDef::Impl::kUnresolvedMessages(
    Meta::at<Meta::kBaseDef_UnresolvedMessages>, 1, members::field<&Impl::m_unresolvedMessages>);

constinit const members::Level BaseDef::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kBaseDef>,
    .super = nullptr,
    .propertyCount = 1,
    .members = members::list<kUnresolvedMessages>,
};

const kd::zero::meta::Class& BaseDef::metaClass() { return Meta::at<Meta::kBaseDef>(); }

BaseDef BaseDef::create(const kd::zero::Model& model, const kd::zero::Uuid& uuid) {
  return Impl::create<BaseDef>(model, uuid);
}

UnresolvedMessage BaseDef::createIntoUnresolvedMessages(
    members::BuilderWrapper<UnresolvedMessage> child, const kd::zero::Uuid& uuid) const {
  return (*this)->createIntoUnresolvedMessages(child, uuid);
}

BaseDef::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : members::Element(model, uuid),
    m_unresolvedMessages(kUnresolvedMessages.makeSequence<UnresolvedMessage>(this)) {}

BaseDef::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : members::Element(builder, uuid),
    m_unresolvedMessages(kUnresolvedMessages.makeSequence<UnresolvedMessage>(this)) {}

const members::Level& BaseDef::Impl::level() const noexcept { return kLevel; }

const kd::zero::ElementSequence<UnresolvedMessage>& BaseDef::Impl::getUnresolvedMessages() const {
  return kUnresolvedMessages.access(*this, m_unresolvedMessages);
}

kd::zero::ElementSequence<UnresolvedMessage>& BaseDef::Impl::getUnresolvedMessagesMutable() {
  return kUnresolvedMessages.access(*this, m_unresolvedMessages);
}

UnresolvedMessage BaseDef::Impl::createIntoUnresolvedMessages(
    members::BuilderWrapper<UnresolvedMessage> child, const kd::zero::Uuid& uuid) {
  return kUnresolvedMessages.createInto(*this, child, uuid);
}

void BaseDef::Impl::BuilderImpl::doAddUnresolvedMessages(
    std::unique_ptr<kd::zero::ModelElement::Builder> child) {
  kUnresolvedMessages.addPending(*this, std::move(child));
}

void BaseDef::Impl::BuilderImpl::doClearUnresolvedMessages() {
  kUnresolvedMessages.clearPending(*this);
}

BaseDef::Builder::Builder() = default;

BaseDef::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {}

const query::RelationOf<BaseDef, UnresolvedMessage>& BaseDef::unresolvedMessages() {
  return query::staticConstrainable<query::RelationOf<BaseDef, UnresolvedMessage>,
      Meta::at<Meta::kBaseDef_UnresolvedMessages>>();
}

BaseDef::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : kd::zero::ModelElement::Constrainables(query, type, mode),
    unresolvedMessages(query::InstanceAttachment(*this),
    Meta::at<Meta::kBaseDef_UnresolvedMessages>()) {}

BaseDef::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::schema
