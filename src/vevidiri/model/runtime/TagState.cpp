// Generated from metamodel/runtime.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/runtime/TagState.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"
#include "vevidiri/model/runtime/ControllableState.h"
#include "vevidiri/model/runtime/ParamState.h"

namespace vevidiri::internal::config::runtime {

namespace query = kd::zero::query;

constinit const members::Attribute<TagType>
    TagState::Impl::kType(Meta::at<Meta::kTagState_Type>, 8, members::field<&Impl::m_type>);
constinit const members::References TagState::Impl::kTagged(Meta::at<Meta::kTagState_Tagged>, 9,
    members::field<&Impl::m_tagged>);
constinit const members::View TagState::Impl::kTaggedParams(Meta::at<Meta::kTagState_TaggedParams>,
    0, members::field<&Impl::m_taggedParams>);

constinit const members::Level TagState::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kTagState>,
    .super = &GenericUserVisibleState::Impl::kLevel,
    .propertyCount = 9,
    .members = members::list<kType, kTagged, kTaggedParams>,
};

const kd::zero::meta::Class& TagState::metaClass() { return Meta::at<Meta::kTagState>(); }

TagState TagState::create(const kd::zero::Model& model, const kd::zero::Uuid& uuid) {
  return Impl::create<TagState>(model, uuid);
}

TagState::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : GenericUserVisibleState::Impl(model, uuid),
    m_tagged(kTagged.makeSet<ControllableState>(this)),
    m_taggedParams(kTaggedParams.makeView<ParamState>(this, m_tagged)) {}

TagState::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : GenericUserVisibleState::Impl(builder, uuid),
    m_tagged(kTagged.makeSet<ControllableState>(this)),
    m_taggedParams(kTaggedParams.makeView<ParamState>(this, m_tagged)) {}

const members::Level& TagState::Impl::level() const noexcept { return kLevel; }

void TagState::Impl::setId(const std::u16string& value) { kId.rekeyInherited(*this, value); }

void TagState::Impl::setType(const TagType& value) { kType.set(*this, value); }

const kd::zero::UnorderedElementSet<ControllableState>& TagState::Impl::getTagged() const {
  return kTagged.access(*this, m_tagged);
}

kd::zero::UnorderedElementSet<ControllableState>& TagState::Impl::getTaggedMutable() {
  return kTagged.access(*this, m_tagged);
}

void TagState::Impl::BuilderImpl::doSetType(const TagType& value) {
  kType.setPending(*this, value);
}

TagType TagState::Impl::BuilderImpl::getType() const {
  return kType.getPending(*this, TagType::GENERIC);
}

void TagState::Impl::BuilderImpl::doAddTagged(const ControllableState& value) {
  kTagged.addPending(*this, value);
}

void TagState::Impl::BuilderImpl::doClearTagged() { kTagged.clearPending(*this); }

TagState::Builder::Builder() = default;

TagState::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {}

const query::AttributeOf<TagState, bool>& TagState::enabled() {
  return query::staticConstrainable<query::AttributeOf<TagState, bool>,
      Meta::at<Meta::kDataObject_Enabled>>();
}

const query::AttributeOf<TagState, bool>& TagState::visible() {
  return query::staticConstrainable<query::AttributeOf<TagState, bool>,
      Meta::at<Meta::kDataObject_Visible>>();
}

const query::AttributeOf<TagState, std::u16string>& TagState::id() {
  return query::staticConstrainable<query::AttributeOf<TagState, std::u16string>,
      Meta::at<Meta::kGenericUserVisibleState_Id>>();
}

const query::AttributeOf<TagState, TagType>& TagState::type() {
  return query::staticConstrainable<query::AttributeOf<TagState, TagType>,
      Meta::at<Meta::kTagState_Type>>();
}

const query::RelationOf<TagState, Metadata>& TagState::metadata() {
  return query::staticConstrainable<query::RelationOf<TagState, Metadata>,
      Meta::at<Meta::kGenericUserVisibleState_Metadata>>();
}

const query::RelationOf<TagState, ControllableState>& TagState::tagged() {
  return query::staticConstrainable<query::RelationOf<TagState, ControllableState>,
      Meta::at<Meta::kTagState_Tagged>>();
}

TagState::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : GenericUserVisibleState::Constrainables(query, type, mode),
    type(query::InstanceAttachment(*this), Meta::at<Meta::kTagState_Type>()),
    tagged(query::InstanceAttachment(*this), Meta::at<Meta::kTagState_Tagged>()) {}

TagState::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::runtime
