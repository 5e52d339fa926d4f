// Generated from metamodel/runtime.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/runtime/GenericUserVisibleState.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"
#include "vevidiri/model/runtime/Metadata.h"

namespace vevidiri::internal::config::runtime {

namespace query = kd::zero::query;

constinit const members::Key GenericUserVisibleState::Impl::kId(
    Meta::at<Meta::kGenericUserVisibleState_Id>, 6, members::field<&Impl::m_id>,
    members::Key::via<Impl, &Impl::setId>);
constinit const members::Children GenericUserVisibleState::Impl::kMetadata(
    Meta::at<Meta::kGenericUserVisibleState_Metadata>, 7, members::field<&Impl::m_metadata>);

constinit const members::Level GenericUserVisibleState::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kGenericUserVisibleState>,
    .super = &data::UserVisibleData::Impl::kLevel,
    .propertyCount = 7,
    .members = members::list<kId, kMetadata>,
};

const kd::zero::meta::Class& GenericUserVisibleState::metaClass() {
  return Meta::at<Meta::kGenericUserVisibleState>();
}

Metadata GenericUserVisibleState::createIntoMetadata(members::BuilderWrapper<Metadata> child,
    const kd::zero::Uuid& uuid) const {
  return (*this)->createIntoMetadata(child, uuid);
}

GenericUserVisibleState::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : data::UserVisibleData::Impl(model, uuid),
    m_metadata(kMetadata.makeMap<Metadata, &Metadata::Impl::getProperty>(this)) {}

GenericUserVisibleState::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : data::UserVisibleData::Impl(builder, uuid),
    m_metadata(kMetadata.makeMap<Metadata, &Metadata::Impl::getProperty>(this)) {}

const members::Level& GenericUserVisibleState::Impl::level() const noexcept { return kLevel; }

void GenericUserVisibleState::Impl::setId(const std::u16string& value) { kId.set(*this, value); }

const kd::zero::ElementMap<std::u16string, Metadata>&
    GenericUserVisibleState::Impl::getMetadata() const {
  return kMetadata.access(*this, m_metadata);
}

kd::zero::ElementMap<std::u16string, Metadata>&
    GenericUserVisibleState::Impl::getMetadataMutable() {
  return kMetadata.access(*this, m_metadata);
}

Metadata GenericUserVisibleState::Impl::createIntoMetadata(members::BuilderWrapper<Metadata> child,
    const kd::zero::Uuid& uuid) {
  return kMetadata.createInto(*this, child, uuid);
}

void GenericUserVisibleState::Impl::BuilderImpl::doSetId(const std::u16string& value) {
  kId.setPending(*this, value);
}

std::u16string GenericUserVisibleState::Impl::BuilderImpl::getId() const {
  return kId.getPending(*this, {});
}

void GenericUserVisibleState::Impl::BuilderImpl::doAddMetadata(
    std::unique_ptr<kd::zero::ModelElement::Builder> child) {
  kMetadata.addPending(*this, std::move(child));
}

void GenericUserVisibleState::Impl::BuilderImpl::doClearMetadata() {
  kMetadata.clearPending(*this);
}

const query::AttributeOf<GenericUserVisibleState, bool>& GenericUserVisibleState::enabled() {
  return query::staticConstrainable<query::AttributeOf<GenericUserVisibleState, bool>,
      Meta::at<Meta::kDataObject_Enabled>>();
}

const query::AttributeOf<GenericUserVisibleState, bool>& GenericUserVisibleState::visible() {
  return query::staticConstrainable<query::AttributeOf<GenericUserVisibleState, bool>,
      Meta::at<Meta::kDataObject_Visible>>();
}

const query::AttributeOf<GenericUserVisibleState, std::u16string>& GenericUserVisibleState::id() {
  return query::staticConstrainable<query::AttributeOf<GenericUserVisibleState, std::u16string>,
      Meta::at<Meta::kGenericUserVisibleState_Id>>();
}

const query::RelationOf<GenericUserVisibleState, Metadata>& GenericUserVisibleState::metadata() {
  return query::staticConstrainable<query::RelationOf<GenericUserVisibleState, Metadata>,
      Meta::at<Meta::kGenericUserVisibleState_Metadata>>();
}

GenericUserVisibleState::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : data::UserVisibleData::Constrainables(query, type, mode),
    id(query::InstanceAttachment(*this), Meta::at<Meta::kGenericUserVisibleState_Id>()),
    metadata(query::InstanceAttachment(*this),
    Meta::at<Meta::kGenericUserVisibleState_Metadata>()) {}

GenericUserVisibleState::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::runtime
