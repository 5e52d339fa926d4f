// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/schema/SchemaObjectDef.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"
#include "vevidiri/model/runtime/Metadata.h"

namespace vevidiri::internal::config::schema {

namespace query = kd::zero::query;

constinit const members::Children SchemaObjectDef::Impl::kMetadata(
    Meta::at<Meta::kSchemaObjectDef_Metadata>, 1, members::field<&Impl::m_metadata>);

constinit const members::Level SchemaObjectDef::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kSchemaObjectDef>,
    .super = nullptr,
    .propertyCount = 1,
    .members = members::list<kMetadata>,
};

const kd::zero::meta::Class& SchemaObjectDef::metaClass() {
  return Meta::at<Meta::kSchemaObjectDef>();
}

runtime::Metadata SchemaObjectDef::createIntoMetadata(
    members::BuilderWrapper<runtime::Metadata> child, const kd::zero::Uuid& uuid) const {
  return (*this)->createIntoMetadata(child, uuid);
}

SchemaObjectDef::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : members::Element(model, uuid),
    m_metadata(kMetadata.makeMap<runtime::Metadata, &runtime::Metadata::Impl::getProperty>(this)) {}

SchemaObjectDef::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : members::Element(builder, uuid),
    m_metadata(kMetadata.makeMap<runtime::Metadata, &runtime::Metadata::Impl::getProperty>(this)) {}

const members::Level& SchemaObjectDef::Impl::level() const noexcept { return kLevel; }

const kd::zero::ElementMap<std::u16string, runtime::Metadata>&
    SchemaObjectDef::Impl::getMetadata() const {
  return kMetadata.access(*this, m_metadata);
}

kd::zero::ElementMap<std::u16string, runtime::Metadata>&
    SchemaObjectDef::Impl::getMetadataMutable() {
  return kMetadata.access(*this, m_metadata);
}

runtime::Metadata SchemaObjectDef::Impl::createIntoMetadata(
    members::BuilderWrapper<runtime::Metadata> child, const kd::zero::Uuid& uuid) {
  return kMetadata.createInto(*this, child, uuid);
}

void SchemaObjectDef::Impl::BuilderImpl::doAddMetadata(
    std::unique_ptr<kd::zero::ModelElement::Builder> child) {
  kMetadata.addPending(*this, std::move(child));
}

void SchemaObjectDef::Impl::BuilderImpl::doClearMetadata() { kMetadata.clearPending(*this); }

const query::RelationOf<SchemaObjectDef, runtime::Metadata>& SchemaObjectDef::metadata() {
  return query::staticConstrainable<query::RelationOf<SchemaObjectDef, runtime::Metadata>,
      Meta::at<Meta::kSchemaObjectDef_Metadata>>();
}

SchemaObjectDef::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : kd::zero::ModelElement::Constrainables(query, type, mode),
    metadata(query::InstanceAttachment(*this), Meta::at<Meta::kSchemaObjectDef_Metadata>()) {}

SchemaObjectDef::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::schema
