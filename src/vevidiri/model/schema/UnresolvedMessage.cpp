// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/schema/UnresolvedMessage.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::schema {

namespace query = kd::zero::query;

constinit const members::Attribute<std::u16string>
    UnresolvedMessage::Impl::kMessageKey(Meta::at<Meta::kUnresolvedMessage_MessageKey>, 1,
    members::field<&Impl::m_messageKey>);
constinit const members::HostArray UnresolvedMessage::Impl::kPath(
    Meta::at<Meta::kUnresolvedMessage_Path>, 2, members::field<&Impl::m_path>);

constinit const members::Level UnresolvedMessage::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kUnresolvedMessage>,
    .super = nullptr,
    .propertyCount = 2,
    .members = members::list<kMessageKey, kPath>,
};

const kd::zero::meta::Class& UnresolvedMessage::metaClass() {
  return Meta::at<Meta::kUnresolvedMessage>();
}

UnresolvedMessage UnresolvedMessage::create(const kd::zero::Model& model,
    const kd::zero::Uuid& uuid) {
  return Impl::create<UnresolvedMessage>(model, uuid);
}

UnresolvedMessage::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : members::Element(model, uuid) {}

UnresolvedMessage::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : members::Element(builder, uuid) {}

const members::Level& UnresolvedMessage::Impl::level() const noexcept { return kLevel; }

void UnresolvedMessage::Impl::setMessageKey(const std::u16string& value) {
  kMessageKey.set(*this, value);
}

void UnresolvedMessage::Impl::setPath(const qxArray* value) { kPath.set(*this, value); }

void UnresolvedMessage::Impl::BuilderImpl::doSetMessageKey(const std::u16string& value) {
  kMessageKey.setPending(*this, value);
}

std::u16string UnresolvedMessage::Impl::BuilderImpl::getMessageKey() const {
  return kMessageKey.getPending(*this, {});
}

void UnresolvedMessage::Impl::BuilderImpl::doSetPath(const qxArray* value) {
  kPath.setPending(*this, value);
}

const qxArray* UnresolvedMessage::Impl::BuilderImpl::getPath() const {
  return kPath.getPending(*this);
}

UnresolvedMessage::Builder::Builder() = default;

UnresolvedMessage::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {}

const query::AttributeOf<UnresolvedMessage, std::u16string>& UnresolvedMessage::messageKey() {
  return query::staticConstrainable<query::AttributeOf<UnresolvedMessage, std::u16string>,
      Meta::at<Meta::kUnresolvedMessage_MessageKey>>();
}

UnresolvedMessage::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : kd::zero::ModelElement::Constrainables(query, type, mode),
    messageKey(query::InstanceAttachment(*this), Meta::at<Meta::kUnresolvedMessage_MessageKey>()) {}

UnresolvedMessage::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::schema
