// Generated from metamodel/runtime.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/runtime/GlobalState.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::runtime {

namespace query = kd::zero::query;

constinit const members::Key GlobalState::Impl::kKey(Meta::at<Meta::kGlobalState_Key>, 1,
    members::field<&Impl::m_key>, members::Key::via<Impl, &Impl::setKey>);
constinit const members::Attribute<bool>
    GlobalState::Impl::kInitialized(Meta::at<Meta::kGlobalState_Initialized>, 2,
    members::field<&Impl::m_initialized>);

constinit const members::Level GlobalState::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kGlobalState>,
    .super = nullptr,
    .propertyCount = 2,
    .members = members::list<kKey, kInitialized>,
};

const kd::zero::meta::Class& GlobalState::metaClass() { return Meta::at<Meta::kGlobalState>(); }

GlobalState::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : members::Element(model, uuid) {}

GlobalState::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : members::Element(builder, uuid) {}

const members::Level& GlobalState::Impl::level() const noexcept { return kLevel; }

void GlobalState::Impl::setKey(const std::u16string& value) { kKey.set(*this, value); }

void GlobalState::Impl::setInitialized(bool value) { kInitialized.set(*this, value); }

void GlobalState::Impl::BuilderImpl::doSetKey(const std::u16string& value) {
  kKey.setPending(*this, value);
}

std::u16string GlobalState::Impl::BuilderImpl::getKey() const { return kKey.getPending(*this, {}); }

void GlobalState::Impl::BuilderImpl::doSetInitialized(bool value) {
  kInitialized.setPending(*this, value);
}

bool GlobalState::Impl::BuilderImpl::getInitialized() const {
  return kInitialized.getPending(*this, false);
}

const query::AttributeOf<GlobalState, std::u16string>& GlobalState::key() {
  return query::staticConstrainable<query::AttributeOf<GlobalState, std::u16string>,
      Meta::at<Meta::kGlobalState_Key>>();
}

const query::AttributeOf<GlobalState, bool>& GlobalState::initialized() {
  return query::staticConstrainable<query::AttributeOf<GlobalState, bool>,
      Meta::at<Meta::kGlobalState_Initialized>>();
}

GlobalState::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : kd::zero::ModelElement::Constrainables(query, type, mode),
    key(query::InstanceAttachment(*this), Meta::at<Meta::kGlobalState_Key>()),
    initialized(query::InstanceAttachment(*this), Meta::at<Meta::kGlobalState_Initialized>()) {}

GlobalState::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::runtime
