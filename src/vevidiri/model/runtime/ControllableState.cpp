// Generated from metamodel/runtime.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/runtime/ControllableState.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"
#include "vevidiri/model/runtime/CategoryState.h"
#include "vevidiri/model/runtime/MetaMessage.h"
#include "vevidiri/model/runtime/Metadata.h"
#include "vevidiri/model/runtime/TagState.h"

namespace vevidiri::internal::config::runtime {

namespace query = kd::zero::query;

constinit const members::Link ControllableState::Impl::kCategory(
    Meta::at<Meta::kControllableState_Category>, 3, members::field<&Impl::m_category>);
constinit const members::Children ControllableState::Impl::kMessages(
    Meta::at<Meta::kControllableState_Messages>, 4, members::field<&Impl::m_messages>);
constinit const members::Children ControllableState::Impl::kMetadata(
    Meta::at<Meta::kControllableState_Metadata>, 5, members::field<&Impl::m_metadata>);
constinit const members::References ControllableState::Impl::kTags(
    Meta::at<Meta::kControllableState_Tags>, 6, members::field<&Impl::m_tags>);
constinit const members::Attribute<bool>
    ControllableState::Impl::kInPerspective(Meta::at<Meta::kControllableState_InPerspective>, 7,
    members::field<&Impl::m_inPerspective>);
constinit const members::Attribute<bool>
    ControllableState::Impl::kEffectiveVisible(Meta::at<Meta::kControllableState_EffectiveVisible>,
    8, members::field<&Impl::m_effectiveVisible>);
constinit const members::Attribute<bool>
    ControllableState::Impl::kDirty(Meta::at<Meta::kControllableState_Dirty>, 9,
    members::field<&Impl::m_dirty>);

constinit const members::Level ControllableState::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kControllableState>,
    .super = &GlobalState::Impl::kLevel,
    .propertyCount = 9,
    .members = members::list<kCategory, kMessages, kMetadata, kTags, kInPerspective,
        kEffectiveVisible, kDirty>,
};

const kd::zero::meta::Class& ControllableState::metaClass() {
  return Meta::at<Meta::kControllableState>();
}

CategoryState ControllableState::getCategory() const { return (*this)->getCategory(); }

MetaMessage ControllableState::createIntoMessages(members::BuilderWrapper<MetaMessage> child,
    const kd::zero::Uuid& uuid) const {
  return (*this)->createIntoMessages(child, uuid);
}

Metadata ControllableState::createIntoMetadata(members::BuilderWrapper<Metadata> child,
    const kd::zero::Uuid& uuid) const {
  return (*this)->createIntoMetadata(child, uuid);
}

ControllableState::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : GlobalState::Impl(model, uuid), m_messages(kMessages.makeSequence<MetaMessage>(this)),
    m_metadata(kMetadata.makeMap<Metadata, &Metadata::Impl::getProperty>(this)),
    m_tags(kTags.makeSequence<TagState>(this)) {}

ControllableState::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : GlobalState::Impl(builder, uuid), m_messages(kMessages.makeSequence<MetaMessage>(this)),
    m_metadata(kMetadata.makeMap<Metadata, &Metadata::Impl::getProperty>(this)),
    m_tags(kTags.makeSequence<TagState>(this)) {}

const members::Level& ControllableState::Impl::level() const noexcept { return kLevel; }

CategoryState ControllableState::Impl::getCategory() const {
  return kCategory.get<CategoryState>(*this);
}

void ControllableState::Impl::setCategory(const CategoryState& value) {
  kCategory.set(*this, value);
}

void ControllableState::Impl::basicSetCategory(const CategoryState& value) {
  kCategory.basicSet(*this, value);
}

const kd::zero::ElementSequence<MetaMessage>& ControllableState::Impl::getMessages() const {
  return kMessages.access(*this, m_messages);
}

kd::zero::ElementSequence<MetaMessage>& ControllableState::Impl::getMessagesMutable() {
  return kMessages.access(*this, m_messages);
}

MetaMessage ControllableState::Impl::createIntoMessages(members::BuilderWrapper<MetaMessage> child,
    const kd::zero::Uuid& uuid) {
  return kMessages.createInto(*this, child, uuid);
}

const kd::zero::ElementMap<std::u16string, Metadata>& ControllableState::Impl::getMetadata() const {
  return kMetadata.access(*this, m_metadata);
}

kd::zero::ElementMap<std::u16string, Metadata>& ControllableState::Impl::getMetadataMutable() {
  return kMetadata.access(*this, m_metadata);
}

Metadata ControllableState::Impl::createIntoMetadata(members::BuilderWrapper<Metadata> child,
    const kd::zero::Uuid& uuid) {
  return kMetadata.createInto(*this, child, uuid);
}

const kd::zero::ElementSequence<TagState>& ControllableState::Impl::getTags() const {
  return kTags.access(*this, m_tags);
}

kd::zero::ElementSequence<TagState>& ControllableState::Impl::getTagsMutable() {
  return kTags.access(*this, m_tags);
}

void ControllableState::Impl::setInPerspective(bool value) { kInPerspective.set(*this, value); }

void ControllableState::Impl::setEffectiveVisible(bool value) {
  kEffectiveVisible.set(*this, value);
}

void ControllableState::Impl::setDirty(bool value) { kDirty.set(*this, value); }

void ControllableState::Impl::BuilderImpl::doSetCategory(const CategoryState& value) {
  kCategory.setPending(*this, value);
}

void ControllableState::Impl::BuilderImpl::doAddMessages(
    std::unique_ptr<kd::zero::ModelElement::Builder> child) {
  kMessages.addPending(*this, std::move(child));
}

void ControllableState::Impl::BuilderImpl::doClearMessages() { kMessages.clearPending(*this); }

void ControllableState::Impl::BuilderImpl::doAddMetadata(
    std::unique_ptr<kd::zero::ModelElement::Builder> child) {
  kMetadata.addPending(*this, std::move(child));
}

void ControllableState::Impl::BuilderImpl::doClearMetadata() { kMetadata.clearPending(*this); }

void ControllableState::Impl::BuilderImpl::doAddTags(const TagState& value) {
  kTags.addPending(*this, value);
}

void ControllableState::Impl::BuilderImpl::doClearTags() { kTags.clearPending(*this); }

void ControllableState::Impl::BuilderImpl::doSetInPerspective(bool value) {
  kInPerspective.setPending(*this, value);
}

bool ControllableState::Impl::BuilderImpl::getInPerspective() const {
  return kInPerspective.getPending(*this, true);
}

void ControllableState::Impl::BuilderImpl::doSetEffectiveVisible(bool value) {
  kEffectiveVisible.setPending(*this, value);
}

bool ControllableState::Impl::BuilderImpl::getEffectiveVisible() const {
  return kEffectiveVisible.getPending(*this, true);
}

void ControllableState::Impl::BuilderImpl::doSetDirty(bool value) {
  kDirty.setPending(*this, value);
}

bool ControllableState::Impl::BuilderImpl::getDirty() const {
  return kDirty.getPending(*this, false);
}

const query::AttributeOf<ControllableState, std::u16string>& ControllableState::key() {
  return query::staticConstrainable<query::AttributeOf<ControllableState, std::u16string>,
      Meta::at<Meta::kGlobalState_Key>>();
}

const query::AttributeOf<ControllableState, bool>& ControllableState::initialized() {
  return query::staticConstrainable<query::AttributeOf<ControllableState, bool>,
      Meta::at<Meta::kGlobalState_Initialized>>();
}

const query::AttributeOf<ControllableState, bool>& ControllableState::inPerspective() {
  return query::staticConstrainable<query::AttributeOf<ControllableState, bool>,
      Meta::at<Meta::kControllableState_InPerspective>>();
}

const query::AttributeOf<ControllableState, bool>& ControllableState::effectiveVisible() {
  return query::staticConstrainable<query::AttributeOf<ControllableState, bool>,
      Meta::at<Meta::kControllableState_EffectiveVisible>>();
}

const query::AttributeOf<ControllableState, bool>& ControllableState::dirty() {
  return query::staticConstrainable<query::AttributeOf<ControllableState, bool>,
      Meta::at<Meta::kControllableState_Dirty>>();
}

const query::RelationOf<ControllableState, CategoryState>& ControllableState::category() {
  return query::staticConstrainable<query::RelationOf<ControllableState, CategoryState>,
      Meta::at<Meta::kControllableState_Category>>();
}

const query::RelationOf<ControllableState, MetaMessage>& ControllableState::messages() {
  return query::staticConstrainable<query::RelationOf<ControllableState, MetaMessage>,
      Meta::at<Meta::kControllableState_Messages>>();
}

const query::RelationOf<ControllableState, Metadata>& ControllableState::metadata() {
  return query::staticConstrainable<query::RelationOf<ControllableState, Metadata>,
      Meta::at<Meta::kControllableState_Metadata>>();
}

const query::RelationOf<ControllableState, TagState>& ControllableState::tags() {
  return query::staticConstrainable<query::RelationOf<ControllableState, TagState>,
      Meta::at<Meta::kControllableState_Tags>>();
}

ControllableState::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : GlobalState::Constrainables(query, type, mode),
    inPerspective(query::InstanceAttachment(*this),
    Meta::at<Meta::kControllableState_InPerspective>()),
    effectiveVisible(query::InstanceAttachment(*this),
    Meta::at<Meta::kControllableState_EffectiveVisible>()),
    dirty(query::InstanceAttachment(*this), Meta::at<Meta::kControllableState_Dirty>()),
    category(query::InstanceAttachment(*this), Meta::at<Meta::kControllableState_Category>()),
    messages(query::InstanceAttachment(*this), Meta::at<Meta::kControllableState_Messages>()),
    metadata(query::InstanceAttachment(*this), Meta::at<Meta::kControllableState_Metadata>()),
    tags(query::InstanceAttachment(*this), Meta::at<Meta::kControllableState_Tags>()) {}

ControllableState::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::runtime
