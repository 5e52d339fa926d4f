// Generated from metamodel/runtime.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/runtime/ConfigurationState.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"
#include "vevidiri/model/ext/ConfigStore.h"
#include "vevidiri/model/runtime/CategoryState.h"
#include "vevidiri/model/runtime/MetaMessage.h"
#include "vevidiri/model/runtime/ParamState.h"
#include "vevidiri/model/runtime/PerspectiveState.h"
#include "vevidiri/model/runtime/ProductionState.h"
#include "vevidiri/model/runtime/ProfileState.h"
#include "vevidiri/model/runtime/TagState.h"

namespace vevidiri::internal::config::runtime {

namespace query = kd::zero::query;

constinit const members::Children ConfigurationState::Impl::kParams(
    Meta::at<Meta::kConfigurationState_Params>, 1, members::field<&Impl::m_params>);
constinit const members::Children ConfigurationState::Impl::kProfiles(
    Meta::at<Meta::kConfigurationState_Profiles>, 2, members::field<&Impl::m_profiles>);
constinit const members::Children ConfigurationState::Impl::kCategories(
    Meta::at<Meta::kConfigurationState_Categories>, 3, members::field<&Impl::m_categories>);
constinit const members::Children ConfigurationState::Impl::kTags(
    Meta::at<Meta::kConfigurationState_Tags>, 4, members::field<&Impl::m_tags>);
constinit const members::Children ConfigurationState::Impl::kPerspectives(
    Meta::at<Meta::kConfigurationState_Perspectives>, 5, members::field<&Impl::m_perspectives>);
constinit const members::Children ConfigurationState::Impl::kProductions(
    Meta::at<Meta::kConfigurationState_Productions>, 6, members::field<&Impl::m_productions>);
constinit const members::Children ConfigurationState::Impl::kGlobalMessages(
    Meta::at<Meta::kConfigurationState_GlobalMessages>, 7, members::field<&Impl::m_globalMessages>);
constinit const members::Reference ConfigurationState::Impl::kConfigStore(
    Meta::at<Meta::kConfigurationState_ConfigStore>, 8, members::field<&Impl::m_configStore>);
constinit const members::Attribute<bool>
    ConfigurationState::Impl::kPreinitialized(Meta::at<Meta::kConfigurationState_Preinitialized>, 9,
    members::field<&Impl::m_preinitialized>);

constinit const members::Level ConfigurationState::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kConfigurationState>,
    .super = nullptr,
    .propertyCount = 9,
    .members = members::list<kParams, kProfiles, kCategories, kTags, kPerspectives, kProductions,
        kGlobalMessages, kConfigStore, kPreinitialized>,
};

const kd::zero::meta::Class& ConfigurationState::metaClass() {
  return Meta::at<Meta::kConfigurationState>();
}

ConfigurationState ConfigurationState::create(const kd::zero::Model& model,
    const kd::zero::Uuid& uuid) {
  return Impl::create<ConfigurationState>(model, uuid);
}

ParamState ConfigurationState::createIntoParams(members::BuilderWrapper<ParamState> child,
    const kd::zero::Uuid& uuid) const {
  return (*this)->createIntoParams(child, uuid);
}

ProfileState ConfigurationState::createIntoProfiles(members::BuilderWrapper<ProfileState> child,
    const kd::zero::Uuid& uuid) const {
  return (*this)->createIntoProfiles(child, uuid);
}

CategoryState ConfigurationState::createIntoCategories(members::BuilderWrapper<CategoryState> child,
    const kd::zero::Uuid& uuid) const {
  return (*this)->createIntoCategories(child, uuid);
}

TagState ConfigurationState::createIntoTags(members::BuilderWrapper<TagState> child,
    const kd::zero::Uuid& uuid) const {
  return (*this)->createIntoTags(child, uuid);
}

PerspectiveState ConfigurationState::createIntoPerspectives(
    members::BuilderWrapper<PerspectiveState> child, const kd::zero::Uuid& uuid) const {
  return (*this)->createIntoPerspectives(child, uuid);
}

ProductionState ConfigurationState::createIntoProductions(
    members::BuilderWrapper<ProductionState> child, const kd::zero::Uuid& uuid) const {
  return (*this)->createIntoProductions(child, uuid);
}

MetaMessage ConfigurationState::createIntoGlobalMessages(members::BuilderWrapper<MetaMessage> child,
    const kd::zero::Uuid& uuid) const {
  return (*this)->createIntoGlobalMessages(child, uuid);
}

ext::ConfigStore ConfigurationState::getConfigStore() const { return (*this)->getConfigStore(); }

ConfigurationState::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : members::Element(model, uuid),
    m_params(kParams.makeMap<ParamState, &ParamState::Impl::getKey>(this)),
    m_profiles(kProfiles.makeMap<ProfileState, &ProfileState::Impl::getId>(this)),
    m_categories(kCategories.makeSequence<CategoryState>(this)),
    m_tags(kTags.makeMap<TagState, &TagState::Impl::getId>(this)),
    m_perspectives(kPerspectives.makeMap<PerspectiveState, &PerspectiveState::Impl::getId>(this)),
    m_productions(kProductions.makeMap<ProductionState, &ProductionState::Impl::getKey>(this)),
    m_globalMessages(kGlobalMessages.makeSequence<MetaMessage>(this)) {}

ConfigurationState::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : members::Element(builder, uuid),
    m_params(kParams.makeMap<ParamState, &ParamState::Impl::getKey>(this)),
    m_profiles(kProfiles.makeMap<ProfileState, &ProfileState::Impl::getId>(this)),
    m_categories(kCategories.makeSequence<CategoryState>(this)),
    m_tags(kTags.makeMap<TagState, &TagState::Impl::getId>(this)),
    m_perspectives(kPerspectives.makeMap<PerspectiveState, &PerspectiveState::Impl::getId>(this)),
    m_productions(kProductions.makeMap<ProductionState, &ProductionState::Impl::getKey>(this)),
    m_globalMessages(kGlobalMessages.makeSequence<MetaMessage>(this)) {}

const members::Level& ConfigurationState::Impl::level() const noexcept { return kLevel; }

const kd::zero::ElementMap<std::u16string, ParamState>&
    ConfigurationState::Impl::getParams() const {
  return kParams.access(*this, m_params);
}

kd::zero::ElementMap<std::u16string, ParamState>& ConfigurationState::Impl::getParamsMutable() {
  return kParams.access(*this, m_params);
}

ParamState ConfigurationState::Impl::createIntoParams(members::BuilderWrapper<ParamState> child,
    const kd::zero::Uuid& uuid) {
  return kParams.createInto(*this, child, uuid);
}

const kd::zero::ElementMap<std::u16string, ProfileState>&
    ConfigurationState::Impl::getProfiles() const {
  return kProfiles.access(*this, m_profiles);
}

kd::zero::ElementMap<std::u16string, ProfileState>& ConfigurationState::Impl::getProfilesMutable() {
  return kProfiles.access(*this, m_profiles);
}

ProfileState ConfigurationState::Impl::createIntoProfiles(
    members::BuilderWrapper<ProfileState> child, const kd::zero::Uuid& uuid) {
  return kProfiles.createInto(*this, child, uuid);
}

const kd::zero::ElementSequence<CategoryState>& ConfigurationState::Impl::getCategories() const {
  return kCategories.access(*this, m_categories);
}

kd::zero::ElementSequence<CategoryState>& ConfigurationState::Impl::getCategoriesMutable() {
  return kCategories.access(*this, m_categories);
}

CategoryState ConfigurationState::Impl::createIntoCategories(
    members::BuilderWrapper<CategoryState> child, const kd::zero::Uuid& uuid) {
  return kCategories.createInto(*this, child, uuid);
}

const kd::zero::ElementMap<std::u16string, TagState>& ConfigurationState::Impl::getTags() const {
  return kTags.access(*this, m_tags);
}

kd::zero::ElementMap<std::u16string, TagState>& ConfigurationState::Impl::getTagsMutable() {
  return kTags.access(*this, m_tags);
}

TagState ConfigurationState::Impl::createIntoTags(members::BuilderWrapper<TagState> child,
    const kd::zero::Uuid& uuid) {
  return kTags.createInto(*this, child, uuid);
}

const kd::zero::ElementMap<std::u16string, PerspectiveState>&
    ConfigurationState::Impl::getPerspectives() const {
  return kPerspectives.access(*this, m_perspectives);
}

kd::zero::ElementMap<std::u16string, PerspectiveState>&
    ConfigurationState::Impl::getPerspectivesMutable() {
  return kPerspectives.access(*this, m_perspectives);
}

PerspectiveState ConfigurationState::Impl::createIntoPerspectives(
    members::BuilderWrapper<PerspectiveState> child, const kd::zero::Uuid& uuid) {
  return kPerspectives.createInto(*this, child, uuid);
}

const kd::zero::ElementMap<std::u16string, ProductionState>&
    ConfigurationState::Impl::getProductions() const {
  return kProductions.access(*this, m_productions);
}

kd::zero::ElementMap<std::u16string, ProductionState>&
    ConfigurationState::Impl::getProductionsMutable() {
  return kProductions.access(*this, m_productions);
}

ProductionState ConfigurationState::Impl::createIntoProductions(
    members::BuilderWrapper<ProductionState> child, const kd::zero::Uuid& uuid) {
  return kProductions.createInto(*this, child, uuid);
}

const kd::zero::ElementSequence<MetaMessage>& ConfigurationState::Impl::getGlobalMessages() const {
  return kGlobalMessages.access(*this, m_globalMessages);
}

kd::zero::ElementSequence<MetaMessage>& ConfigurationState::Impl::getGlobalMessagesMutable() {
  return kGlobalMessages.access(*this, m_globalMessages);
}

MetaMessage ConfigurationState::Impl::createIntoGlobalMessages(
    members::BuilderWrapper<MetaMessage> child, const kd::zero::Uuid& uuid) {
  return kGlobalMessages.createInto(*this, child, uuid);
}

ext::ConfigStore ConfigurationState::Impl::getConfigStore() const {
  return kConfigStore.get<ext::ConfigStore>(*this);
}

void ConfigurationState::Impl::setConfigStore(const ext::ConfigStore& value) {
  kConfigStore.set(*this, value);
}

void ConfigurationState::Impl::basicSetConfigStore(const ext::ConfigStore& value) {
  kConfigStore.basicSet(*this, value);
}

void ConfigurationState::Impl::setPreinitialized(bool value) { kPreinitialized.set(*this, value); }

void ConfigurationState::Impl::BuilderImpl::doAddParams(
    std::unique_ptr<kd::zero::ModelElement::Builder> child) {
  kParams.addPending(*this, std::move(child));
}

void ConfigurationState::Impl::BuilderImpl::doClearParams() { kParams.clearPending(*this); }

void ConfigurationState::Impl::BuilderImpl::doAddProfiles(
    std::unique_ptr<kd::zero::ModelElement::Builder> child) {
  kProfiles.addPending(*this, std::move(child));
}

void ConfigurationState::Impl::BuilderImpl::doClearProfiles() { kProfiles.clearPending(*this); }

void ConfigurationState::Impl::BuilderImpl::doAddCategories(
    std::unique_ptr<kd::zero::ModelElement::Builder> child) {
  kCategories.addPending(*this, std::move(child));
}

void ConfigurationState::Impl::BuilderImpl::doClearCategories() { kCategories.clearPending(*this); }

void ConfigurationState::Impl::BuilderImpl::doAddTags(
    std::unique_ptr<kd::zero::ModelElement::Builder> child) {
  kTags.addPending(*this, std::move(child));
}

void ConfigurationState::Impl::BuilderImpl::doClearTags() { kTags.clearPending(*this); }

void ConfigurationState::Impl::BuilderImpl::doAddPerspectives(
    std::unique_ptr<kd::zero::ModelElement::Builder> child) {
  kPerspectives.addPending(*this, std::move(child));
}

void ConfigurationState::Impl::BuilderImpl::doClearPerspectives() {
  kPerspectives.clearPending(*this);
}

void ConfigurationState::Impl::BuilderImpl::doAddProductions(
    std::unique_ptr<kd::zero::ModelElement::Builder> child) {
  kProductions.addPending(*this, std::move(child));
}

void ConfigurationState::Impl::BuilderImpl::doClearProductions() {
  kProductions.clearPending(*this);
}

void ConfigurationState::Impl::BuilderImpl::doAddGlobalMessages(
    std::unique_ptr<kd::zero::ModelElement::Builder> child) {
  kGlobalMessages.addPending(*this, std::move(child));
}

void ConfigurationState::Impl::BuilderImpl::doClearGlobalMessages() {
  kGlobalMessages.clearPending(*this);
}

void ConfigurationState::Impl::BuilderImpl::doSetConfigStore(const ext::ConfigStore& value) {
  kConfigStore.setPending(*this, value);
}

void ConfigurationState::Impl::BuilderImpl::doSetPreinitialized(bool value) {
  kPreinitialized.setPending(*this, value);
}

bool ConfigurationState::Impl::BuilderImpl::getPreinitialized() const {
  return kPreinitialized.getPending(*this, false);
}

ConfigurationState::Builder::Builder() = default;

ConfigurationState::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {}

const query::AttributeOf<ConfigurationState, bool>& ConfigurationState::preinitialized() {
  return query::staticConstrainable<query::AttributeOf<ConfigurationState, bool>,
      Meta::at<Meta::kConfigurationState_Preinitialized>>();
}

const query::RelationOf<ConfigurationState, ext::ConfigStore>& ConfigurationState::configStore() {
  return query::staticConstrainable<query::RelationOf<ConfigurationState, ext::ConfigStore>,
      Meta::at<Meta::kConfigurationState_ConfigStore>>();
}

const query::RelationOf<ConfigurationState, ParamState>& ConfigurationState::params() {
  return query::staticConstrainable<query::RelationOf<ConfigurationState, ParamState>,
      Meta::at<Meta::kConfigurationState_Params>>();
}

const query::RelationOf<ConfigurationState, ProfileState>& ConfigurationState::profiles() {
  return query::staticConstrainable<query::RelationOf<ConfigurationState, ProfileState>,
      Meta::at<Meta::kConfigurationState_Profiles>>();
}

const query::RelationOf<ConfigurationState, CategoryState>& ConfigurationState::categories() {
  return query::staticConstrainable<query::RelationOf<ConfigurationState, CategoryState>,
      Meta::at<Meta::kConfigurationState_Categories>>();
}

const query::RelationOf<ConfigurationState, TagState>& ConfigurationState::tags() {
  return query::staticConstrainable<query::RelationOf<ConfigurationState, TagState>,
      Meta::at<Meta::kConfigurationState_Tags>>();
}

const query::RelationOf<ConfigurationState, PerspectiveState>& ConfigurationState::perspectives() {
  return query::staticConstrainable<query::RelationOf<ConfigurationState, PerspectiveState>,
      Meta::at<Meta::kConfigurationState_Perspectives>>();
}

const query::RelationOf<ConfigurationState, ProductionState>& ConfigurationState::productions() {
  return query::staticConstrainable<query::RelationOf<ConfigurationState, ProductionState>,
      Meta::at<Meta::kConfigurationState_Productions>>();
}

const query::RelationOf<ConfigurationState, MetaMessage>& ConfigurationState::globalMessages() {
  return query::staticConstrainable<query::RelationOf<ConfigurationState, MetaMessage>,
      Meta::at<Meta::kConfigurationState_GlobalMessages>>();
}

ConfigurationState::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : kd::zero::ModelElement::Constrainables(query, type, mode),
    preinitialized(query::InstanceAttachment(*this),
    Meta::at<Meta::kConfigurationState_Preinitialized>()),
    configStore(query::InstanceAttachment(*this),
    Meta::at<Meta::kConfigurationState_ConfigStore>()),
    params(query::InstanceAttachment(*this), Meta::at<Meta::kConfigurationState_Params>()),
    profiles(query::InstanceAttachment(*this), Meta::at<Meta::kConfigurationState_Profiles>()),
    categories(query::InstanceAttachment(*this), Meta::at<Meta::kConfigurationState_Categories>()),
    tags(query::InstanceAttachment(*this), Meta::at<Meta::kConfigurationState_Tags>()),
    perspectives(query::InstanceAttachment(*this),
    Meta::at<Meta::kConfigurationState_Perspectives>()),
    productions(query::InstanceAttachment(*this),
    Meta::at<Meta::kConfigurationState_Productions>()),
    globalMessages(query::InstanceAttachment(*this),
    Meta::at<Meta::kConfigurationState_GlobalMessages>()) {}

ConfigurationState::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::runtime
