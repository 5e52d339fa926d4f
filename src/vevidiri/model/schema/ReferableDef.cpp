// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/schema/ReferableDef.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::schema {

namespace query = kd::zero::query;

constinit const members::Key ReferableDef::Impl::kKey(Meta::at<Meta::kReferableDef_Key>, 2,
    members::field<&Impl::m_key>, members::Key::via<Impl, &Impl::setKey>);
constinit const members::Attribute<std::uint32_t>
    ReferableDef::Impl::kOrdinal(Meta::at<Meta::kReferableDef_Ordinal>, 3,
    members::field<&Impl::m_ordinal>);
constinit const members::ValueList<std::uint32_t>
    ReferableDef::Impl::kSuccessors(Meta::at<Meta::kReferableDef_Successors>, 4,
    members::field<&Impl::m_successors>);

constinit const members::Level ReferableDef::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kReferableDef>,
    .super = &BaseDef::Impl::kLevel,
    .propertyCount = 4,
    .members = members::list<kKey, kOrdinal, kSuccessors>,
};

const kd::zero::meta::Class& ReferableDef::metaClass() { return Meta::at<Meta::kReferableDef>(); }

ReferableDef::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : BaseDef::Impl(model, uuid), m_successors(kSuccessors.makeSequence(this)) {}

ReferableDef::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : BaseDef::Impl(builder, uuid), m_successors(kSuccessors.makeSequence(this)) {}

const members::Level& ReferableDef::Impl::level() const noexcept { return kLevel; }

void ReferableDef::Impl::setKey(const std::u16string& value) { kKey.set(*this, value); }

void ReferableDef::Impl::setOrdinal(std::uint32_t value) { kOrdinal.set(*this, value); }

void ReferableDef::Impl::BuilderImpl::doSetKey(const std::u16string& value) {
  kKey.setPending(*this, value);
}

std::u16string ReferableDef::Impl::BuilderImpl::getKey() const {
  return kKey.getPending(*this, {});
}

void ReferableDef::Impl::BuilderImpl::doSetOrdinal(std::uint32_t value) {
  kOrdinal.setPending(*this, value);
}

std::uint32_t ReferableDef::Impl::BuilderImpl::getOrdinal() const {
  return kOrdinal.getPending(*this, 0U);
}

void ReferableDef::Impl::BuilderImpl::doAddSuccessors(std::uint32_t value) {
  kSuccessors.addPending(*this, {value});
}

void ReferableDef::Impl::BuilderImpl::doAddSuccessors(std::initializer_list<std::uint32_t> values) {
  kSuccessors.addPending(*this, values);
}

void ReferableDef::Impl::BuilderImpl::doClearSuccessors() { kSuccessors.clearPending(*this); }

const query::AttributeOf<ReferableDef, std::uint32_t>& ReferableDef::ordinal() {
  return query::staticConstrainable<query::AttributeOf<ReferableDef, std::uint32_t>,
      Meta::at<Meta::kReferableDef_Ordinal>>();
}

const query::RelationOf<ReferableDef, UnresolvedMessage>& ReferableDef::unresolvedMessages() {
  return query::staticConstrainable<query::RelationOf<ReferableDef, UnresolvedMessage>,
      Meta::at<Meta::kBaseDef_UnresolvedMessages>>();
}

ReferableDef::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : BaseDef::Constrainables(query, type, mode),
    ordinal(query::InstanceAttachment(*this), Meta::at<Meta::kReferableDef_Ordinal>()) {}

ReferableDef::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::schema
