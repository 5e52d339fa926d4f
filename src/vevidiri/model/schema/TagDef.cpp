// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/schema/TagDef.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"
#include "vevidiri/model/runtime/TagState.h"

namespace vevidiri::internal::config::schema {

namespace query = kd::zero::query;

constinit const members::Reference TagDef::Impl::kInitialState(Meta::at<Meta::kTagDef_InitialState>,
    3, members::field<&Impl::m_initialState>);

constinit const members::Level TagDef::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kTagDef>,
    .super = &InternalDef::Impl::kLevel,
    .propertyCount = 3,
    .members = members::list<kInitialState>,
};

const kd::zero::meta::Class& TagDef::metaClass() { return Meta::at<Meta::kTagDef>(); }

TagDef TagDef::create(const kd::zero::Model& model, const kd::zero::Uuid& uuid) {
  return Impl::create<TagDef>(model, uuid);
}

runtime::TagState TagDef::getInitialState() const { return (*this)->getInitialState(); }

TagDef::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : InternalDef::Impl(model, uuid) {}

TagDef::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : InternalDef::Impl(builder, uuid) {}

const members::Level& TagDef::Impl::level() const noexcept { return kLevel; }

void TagDef::Impl::setId(const std::u16string& value) { kId.rekeyInherited(*this, value); }

runtime::TagState TagDef::Impl::getInitialState() const {
  return kInitialState.get<runtime::TagState>(*this);
}

void TagDef::Impl::setInitialState(const runtime::TagState& value) {
  kInitialState.set(*this, value);
}

void TagDef::Impl::basicSetInitialState(const runtime::TagState& value) {
  kInitialState.basicSet(*this, value);
}

void TagDef::Impl::BuilderImpl::doSetInitialState(const runtime::TagState& value) {
  kInitialState.setPending(*this, value);
}

TagDef::Builder::Builder() = default;

TagDef::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {}

const query::AttributeOf<TagDef, std::u16string>& TagDef::id() {
  return query::staticConstrainable<query::AttributeOf<TagDef, std::u16string>,
      Meta::at<Meta::kInternalDef_Id>>();
}

const query::RelationOf<TagDef, runtime::TagState>& TagDef::initialState() {
  return query::staticConstrainable<query::RelationOf<TagDef, runtime::TagState>,
      Meta::at<Meta::kTagDef_InitialState>>();
}

const query::RelationOf<TagDef, UnresolvedMessage>& TagDef::unresolvedMessages() {
  return query::staticConstrainable<query::RelationOf<TagDef, UnresolvedMessage>,
      Meta::at<Meta::kBaseDef_UnresolvedMessages>>();
}

TagDef::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : InternalDef::Constrainables(query, type, mode),
    initialState(query::InstanceAttachment(*this), Meta::at<Meta::kTagDef_InitialState>()) {}

TagDef::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::schema
