// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/schema/InternalDef.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::schema {

namespace query = kd::zero::query;

constinit const members::Key InternalDef::Impl::kId(Meta::at<Meta::kInternalDef_Id>, 2,
    members::field<&Impl::m_id>, members::Key::via<Impl, &Impl::setId>);

constinit const members::Level InternalDef::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kInternalDef>,
    .super = &BaseDef::Impl::kLevel,
    .propertyCount = 2,
    .members = members::list<kId>,
};

const kd::zero::meta::Class& InternalDef::metaClass() { return Meta::at<Meta::kInternalDef>(); }

InternalDef::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : BaseDef::Impl(model, uuid) {}

InternalDef::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : BaseDef::Impl(builder, uuid) {}

const members::Level& InternalDef::Impl::level() const noexcept { return kLevel; }

void InternalDef::Impl::setId(const std::u16string& value) { kId.set(*this, value); }

void InternalDef::Impl::BuilderImpl::doSetId(const std::u16string& value) {
  kId.setPending(*this, value);
}

std::u16string InternalDef::Impl::BuilderImpl::getId() const { return kId.getPending(*this, {}); }

const query::AttributeOf<InternalDef, std::u16string>& InternalDef::id() {
  return query::staticConstrainable<query::AttributeOf<InternalDef, std::u16string>,
      Meta::at<Meta::kInternalDef_Id>>();
}

const query::RelationOf<InternalDef, UnresolvedMessage>& InternalDef::unresolvedMessages() {
  return query::staticConstrainable<query::RelationOf<InternalDef, UnresolvedMessage>,
      Meta::at<Meta::kBaseDef_UnresolvedMessages>>();
}

InternalDef::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : BaseDef::Constrainables(query, type, mode),
    id(query::InstanceAttachment(*this), Meta::at<Meta::kInternalDef_Id>()) {}

InternalDef::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::schema
