// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/schema/ServiceDef.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::schema {

namespace query = kd::zero::query;

constinit const members::Level ServiceDef::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kServiceDef>,
    .super = &ReferableDef::Impl::kLevel,
    .propertyCount = 4,
    .members = members::list<>,
};

const kd::zero::meta::Class& ServiceDef::metaClass() { return Meta::at<Meta::kServiceDef>(); }

ServiceDef ServiceDef::create(const kd::zero::Model& model, const kd::zero::Uuid& uuid) {
  return Impl::create<ServiceDef>(model, uuid);
}

ServiceDef::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : ReferableDef::Impl(model, uuid) {}

ServiceDef::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : ReferableDef::Impl(builder, uuid) {}

const members::Level& ServiceDef::Impl::level() const noexcept { return kLevel; }

void ServiceDef::Impl::setKey(const std::u16string& value) { kKey.rekeyInherited(*this, value); }

ServiceDef::Builder::Builder() = default;

ServiceDef::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {}

const query::AttributeOf<ServiceDef, std::uint32_t>& ServiceDef::ordinal() {
  return query::staticConstrainable<query::AttributeOf<ServiceDef, std::uint32_t>,
      Meta::at<Meta::kReferableDef_Ordinal>>();
}

const query::RelationOf<ServiceDef, UnresolvedMessage>& ServiceDef::unresolvedMessages() {
  return query::staticConstrainable<query::RelationOf<ServiceDef, UnresolvedMessage>,
      Meta::at<Meta::kBaseDef_UnresolvedMessages>>();
}

ServiceDef::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : ReferableDef::Constrainables(query, type, mode) {}

ServiceDef::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::schema
