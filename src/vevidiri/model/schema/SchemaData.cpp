// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/schema/SchemaData.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"
#include "vevidiri/model/runtime/ConfigurationState.h"
#include "vevidiri/model/schema/CategoryDef.h"
#include "vevidiri/model/schema/ParamDef.h"
#include "vevidiri/model/schema/PerspectiveDef.h"
#include "vevidiri/model/schema/ProductionDef.h"
#include "vevidiri/model/schema/ProfileDef.h"
#include "vevidiri/model/schema/ServiceDef.h"
#include "vevidiri/model/schema/TagDef.h"

namespace vevidiri::internal::config::schema {

namespace query = kd::zero::query;

constinit const members::Attribute<std::uint32_t>
    SchemaData::Impl::kVersion(Meta::at<Meta::kSchemaData_Version>, 2,
    members::field<&Impl::m_version>);
constinit const members::Reference SchemaData::Impl::kRuntimeState(
    Meta::at<Meta::kSchemaData_RuntimeState>, 3, members::field<&Impl::m_runtimeState>);
constinit const members::HostArray SchemaData::Impl::kParamTypeManager(
    Meta::at<Meta::kSchemaData_ParamTypeManager>, 4, members::field<&Impl::m_paramTypeManager>);
constinit const members::HostArray SchemaData::Impl::kDependencyGraph(
    Meta::at<Meta::kSchemaData_DependencyGraph>, 5, members::field<&Impl::m_dependencyGraph>);
constinit const members::Children SchemaData::Impl::kParams(Meta::at<Meta::kSchemaData_Params>, 6,
    members::field<&Impl::m_params>);
constinit const members::Children SchemaData::Impl::kCategories(
    Meta::at<Meta::kSchemaData_Categories>, 7, members::field<&Impl::m_categories>);
constinit const members::Children SchemaData::Impl::kProductions(
    Meta::at<Meta::kSchemaData_Productions>, 8, members::field<&Impl::m_productions>);
constinit const members::Children SchemaData::Impl::kServices(Meta::at<Meta::kSchemaData_Services>,
    9, members::field<&Impl::m_services>);
constinit const members::Children SchemaData::Impl::kProfiles(Meta::at<Meta::kSchemaData_Profiles>,
    10, members::field<&Impl::m_profiles>);
constinit const members::Children SchemaData::Impl::kTags(Meta::at<Meta::kSchemaData_Tags>, 11,
    members::field<&Impl::m_tags>);
constinit const members::Children SchemaData::Impl::kPerspectives(
    Meta::at<Meta::kSchemaData_Perspectives>, 12, members::field<&Impl::m_perspectives>);
constinit const members::ValueList<std::uint32_t>
    SchemaData::Impl::kNonPerspectiveOrdinals(Meta::at<Meta::kSchemaData_NonPerspectiveOrdinals>,
    13, members::field<&Impl::m_nonPerspectiveOrdinals>);
constinit const members::ValueList<ControllerDef>
    SchemaData::Impl::kControllers(Meta::at<Meta::kSchemaData_Controllers>, 14,
    members::field<&Impl::m_controllers>);
constinit const members::ValueList<std::u16string>
    SchemaData::Impl::kUpgradeHandler(Meta::at<Meta::kSchemaData_UpgradeHandler>, 15,
    members::field<&Impl::m_upgradeHandler>);
constinit const members::ValueList<std::u16string>
    SchemaData::Impl::kCustomTypes(Meta::at<Meta::kSchemaData_CustomTypes>, 16,
    members::field<&Impl::m_customTypes>);
constinit const members::Attribute<std::uint32_t>
    SchemaData::Impl::kNodeCount(Meta::at<Meta::kSchemaData_NodeCount>, 17,
    members::field<&Impl::m_nodeCount>);

constinit const members::Level SchemaData::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kSchemaData>,
    .super = &SchemaObjectDef::Impl::kLevel,
    .propertyCount = 17,
    .members = members::list<kVersion, kRuntimeState, kParamTypeManager, kDependencyGraph, kParams,
        kCategories, kProductions, kServices, kProfiles, kTags, kPerspectives,
        kNonPerspectiveOrdinals, kControllers, kUpgradeHandler, kCustomTypes, kNodeCount>,
};

const kd::zero::meta::Class& SchemaData::metaClass() { return Meta::at<Meta::kSchemaData>(); }

SchemaData SchemaData::create(const kd::zero::Model& model, const kd::zero::Uuid& uuid) {
  return Impl::create<SchemaData>(model, uuid);
}

runtime::ConfigurationState SchemaData::getRuntimeState() const {
  return (*this)->getRuntimeState();
}

ParamDef SchemaData::createIntoParams(members::BuilderWrapper<ParamDef> child,
    const kd::zero::Uuid& uuid) const {
  return (*this)->createIntoParams(child, uuid);
}

CategoryDef SchemaData::createIntoCategories(members::BuilderWrapper<CategoryDef> child,
    const kd::zero::Uuid& uuid) const {
  return (*this)->createIntoCategories(child, uuid);
}

ProductionDef SchemaData::createIntoProductions(members::BuilderWrapper<ProductionDef> child,
    const kd::zero::Uuid& uuid) const {
  return (*this)->createIntoProductions(child, uuid);
}

ServiceDef SchemaData::createIntoServices(members::BuilderWrapper<ServiceDef> child,
    const kd::zero::Uuid& uuid) const {
  return (*this)->createIntoServices(child, uuid);
}

ProfileDef SchemaData::createIntoProfiles(members::BuilderWrapper<ProfileDef> child,
    const kd::zero::Uuid& uuid) const {
  return (*this)->createIntoProfiles(child, uuid);
}

TagDef SchemaData::createIntoTags(members::BuilderWrapper<TagDef> child,
    const kd::zero::Uuid& uuid) const {
  return (*this)->createIntoTags(child, uuid);
}

PerspectiveDef SchemaData::createIntoPerspectives(members::BuilderWrapper<PerspectiveDef> child,
    const kd::zero::Uuid& uuid) const {
  return (*this)->createIntoPerspectives(child, uuid);
}

SchemaData::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : SchemaObjectDef::Impl(model, uuid),
    m_params(kParams.makeMap<ParamDef, &ParamDef::Impl::getKey>(this)),
    m_categories(kCategories.makeSequence<CategoryDef>(this)),
    m_productions(kProductions.makeMap<ProductionDef, &ProductionDef::Impl::getKey>(this)),
    m_services(kServices.makeMap<ServiceDef, &ServiceDef::Impl::getKey>(this)),
    m_profiles(kProfiles.makeMap<ProfileDef, &ProfileDef::Impl::getId>(this)),
    m_tags(kTags.makeMap<TagDef, &TagDef::Impl::getId>(this)),
    m_perspectives(kPerspectives.makeMap<PerspectiveDef, &PerspectiveDef::Impl::getId>(this)),
    m_nonPerspectiveOrdinals(kNonPerspectiveOrdinals.makeSequence(this)),
    m_controllers(kControllers.makeMap<&ControllerDef::getId>(this)),
    m_upgradeHandler(kUpgradeHandler.makeSequence(this)),
    m_customTypes(kCustomTypes.makeSequence(this)) {}

SchemaData::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : SchemaObjectDef::Impl(builder, uuid),
    m_params(kParams.makeMap<ParamDef, &ParamDef::Impl::getKey>(this)),
    m_categories(kCategories.makeSequence<CategoryDef>(this)),
    m_productions(kProductions.makeMap<ProductionDef, &ProductionDef::Impl::getKey>(this)),
    m_services(kServices.makeMap<ServiceDef, &ServiceDef::Impl::getKey>(this)),
    m_profiles(kProfiles.makeMap<ProfileDef, &ProfileDef::Impl::getId>(this)),
    m_tags(kTags.makeMap<TagDef, &TagDef::Impl::getId>(this)),
    m_perspectives(kPerspectives.makeMap<PerspectiveDef, &PerspectiveDef::Impl::getId>(this)),
    m_nonPerspectiveOrdinals(kNonPerspectiveOrdinals.makeSequence(this)),
    m_controllers(kControllers.makeMap<&ControllerDef::getId>(this)),
    m_upgradeHandler(kUpgradeHandler.makeSequence(this)),
    m_customTypes(kCustomTypes.makeSequence(this)) {}

const members::Level& SchemaData::Impl::level() const noexcept { return kLevel; }

void SchemaData::Impl::setVersion(std::uint32_t value) { kVersion.set(*this, value); }

runtime::ConfigurationState SchemaData::Impl::getRuntimeState() const {
  return kRuntimeState.get<runtime::ConfigurationState>(*this);
}

void SchemaData::Impl::setRuntimeState(const runtime::ConfigurationState& value) {
  kRuntimeState.set(*this, value);
}

void SchemaData::Impl::basicSetRuntimeState(const runtime::ConfigurationState& value) {
  kRuntimeState.basicSet(*this, value);
}

void SchemaData::Impl::setParamTypeManager(const qxArray* value) {
  kParamTypeManager.set(*this, value);
}

void SchemaData::Impl::setDependencyGraph(const qxArray* value) {
  kDependencyGraph.set(*this, value);
}

const kd::zero::ElementMap<std::u16string, ParamDef>& SchemaData::Impl::getParams() const {
  return kParams.access(*this, m_params);
}

kd::zero::ElementMap<std::u16string, ParamDef>& SchemaData::Impl::getParamsMutable() {
  return kParams.access(*this, m_params);
}

ParamDef SchemaData::Impl::createIntoParams(members::BuilderWrapper<ParamDef> child,
    const kd::zero::Uuid& uuid) {
  return kParams.createInto(*this, child, uuid);
}

const kd::zero::ElementSequence<CategoryDef>& SchemaData::Impl::getCategories() const {
  return kCategories.access(*this, m_categories);
}

kd::zero::ElementSequence<CategoryDef>& SchemaData::Impl::getCategoriesMutable() {
  return kCategories.access(*this, m_categories);
}

CategoryDef SchemaData::Impl::createIntoCategories(members::BuilderWrapper<CategoryDef> child,
    const kd::zero::Uuid& uuid) {
  return kCategories.createInto(*this, child, uuid);
}

const kd::zero::ElementMap<std::u16string, ProductionDef>&
    SchemaData::Impl::getProductions() const {
  return kProductions.access(*this, m_productions);
}

kd::zero::ElementMap<std::u16string, ProductionDef>& SchemaData::Impl::getProductionsMutable() {
  return kProductions.access(*this, m_productions);
}

ProductionDef SchemaData::Impl::createIntoProductions(members::BuilderWrapper<ProductionDef> child,
    const kd::zero::Uuid& uuid) {
  return kProductions.createInto(*this, child, uuid);
}

const kd::zero::ElementMap<std::u16string, ServiceDef>& SchemaData::Impl::getServices() const {
  return kServices.access(*this, m_services);
}

kd::zero::ElementMap<std::u16string, ServiceDef>& SchemaData::Impl::getServicesMutable() {
  return kServices.access(*this, m_services);
}

ServiceDef SchemaData::Impl::createIntoServices(members::BuilderWrapper<ServiceDef> child,
    const kd::zero::Uuid& uuid) {
  return kServices.createInto(*this, child, uuid);
}

const kd::zero::ElementMap<std::u16string, ProfileDef>& SchemaData::Impl::getProfiles() const {
  return kProfiles.access(*this, m_profiles);
}

kd::zero::ElementMap<std::u16string, ProfileDef>& SchemaData::Impl::getProfilesMutable() {
  return kProfiles.access(*this, m_profiles);
}

ProfileDef SchemaData::Impl::createIntoProfiles(members::BuilderWrapper<ProfileDef> child,
    const kd::zero::Uuid& uuid) {
  return kProfiles.createInto(*this, child, uuid);
}

const kd::zero::ElementMap<std::u16string, TagDef>& SchemaData::Impl::getTags() const {
  return kTags.access(*this, m_tags);
}

kd::zero::ElementMap<std::u16string, TagDef>& SchemaData::Impl::getTagsMutable() {
  return kTags.access(*this, m_tags);
}

TagDef SchemaData::Impl::createIntoTags(members::BuilderWrapper<TagDef> child,
    const kd::zero::Uuid& uuid) {
  return kTags.createInto(*this, child, uuid);
}

const kd::zero::ElementMap<std::u16string, PerspectiveDef>&
    SchemaData::Impl::getPerspectives() const {
  return kPerspectives.access(*this, m_perspectives);
}

kd::zero::ElementMap<std::u16string, PerspectiveDef>& SchemaData::Impl::getPerspectivesMutable() {
  return kPerspectives.access(*this, m_perspectives);
}

PerspectiveDef SchemaData::Impl::createIntoPerspectives(
    members::BuilderWrapper<PerspectiveDef> child, const kd::zero::Uuid& uuid) {
  return kPerspectives.createInto(*this, child, uuid);
}

void SchemaData::Impl::setNodeCount(std::uint32_t value) { kNodeCount.set(*this, value); }

void SchemaData::Impl::BuilderImpl::doSetVersion(std::uint32_t value) {
  kVersion.setPending(*this, value);
}

std::uint32_t SchemaData::Impl::BuilderImpl::getVersion() const {
  return kVersion.getPending(*this, 1U);
}

void SchemaData::Impl::BuilderImpl::doSetRuntimeState(const runtime::ConfigurationState& value) {
  kRuntimeState.setPending(*this, value);
}

void SchemaData::Impl::BuilderImpl::doSetParamTypeManager(const qxArray* value) {
  kParamTypeManager.setPending(*this, value);
}

const qxArray* SchemaData::Impl::BuilderImpl::getParamTypeManager() const {
  return kParamTypeManager.getPending(*this);
}

void SchemaData::Impl::BuilderImpl::doSetDependencyGraph(const qxArray* value) {
  kDependencyGraph.setPending(*this, value);
}

const qxArray* SchemaData::Impl::BuilderImpl::getDependencyGraph() const {
  return kDependencyGraph.getPending(*this);
}

void SchemaData::Impl::BuilderImpl::doAddParams(
    std::unique_ptr<kd::zero::ModelElement::Builder> child) {
  kParams.addPending(*this, std::move(child));
}

void SchemaData::Impl::BuilderImpl::doClearParams() { kParams.clearPending(*this); }

void SchemaData::Impl::BuilderImpl::doAddCategories(
    std::unique_ptr<kd::zero::ModelElement::Builder> child) {
  kCategories.addPending(*this, std::move(child));
}

void SchemaData::Impl::BuilderImpl::doClearCategories() { kCategories.clearPending(*this); }

void SchemaData::Impl::BuilderImpl::doAddProductions(
    std::unique_ptr<kd::zero::ModelElement::Builder> child) {
  kProductions.addPending(*this, std::move(child));
}

void SchemaData::Impl::BuilderImpl::doClearProductions() { kProductions.clearPending(*this); }

void SchemaData::Impl::BuilderImpl::doAddServices(
    std::unique_ptr<kd::zero::ModelElement::Builder> child) {
  kServices.addPending(*this, std::move(child));
}

void SchemaData::Impl::BuilderImpl::doClearServices() { kServices.clearPending(*this); }

void SchemaData::Impl::BuilderImpl::doAddProfiles(
    std::unique_ptr<kd::zero::ModelElement::Builder> child) {
  kProfiles.addPending(*this, std::move(child));
}

void SchemaData::Impl::BuilderImpl::doClearProfiles() { kProfiles.clearPending(*this); }

void SchemaData::Impl::BuilderImpl::doAddTags(
    std::unique_ptr<kd::zero::ModelElement::Builder> child) {
  kTags.addPending(*this, std::move(child));
}

void SchemaData::Impl::BuilderImpl::doClearTags() { kTags.clearPending(*this); }

void SchemaData::Impl::BuilderImpl::doAddPerspectives(
    std::unique_ptr<kd::zero::ModelElement::Builder> child) {
  kPerspectives.addPending(*this, std::move(child));
}

void SchemaData::Impl::BuilderImpl::doClearPerspectives() { kPerspectives.clearPending(*this); }

void SchemaData::Impl::BuilderImpl::doAddNonPerspectiveOrdinals(std::uint32_t value) {
  kNonPerspectiveOrdinals.addPending(*this, {value});
}

void SchemaData::Impl::BuilderImpl::doAddNonPerspectiveOrdinals(
    std::initializer_list<std::uint32_t> values) {
  kNonPerspectiveOrdinals.addPending(*this, values);
}

void SchemaData::Impl::BuilderImpl::doClearNonPerspectiveOrdinals() {
  kNonPerspectiveOrdinals.clearPending(*this);
}

void SchemaData::Impl::BuilderImpl::doAddControllers(const ControllerDef& value) {
  kControllers.addPending(*this, {value});
}

void SchemaData::Impl::BuilderImpl::doAddControllers(std::initializer_list<ControllerDef> values) {
  kControllers.addPending(*this, values);
}

void SchemaData::Impl::BuilderImpl::doClearControllers() { kControllers.clearPending(*this); }

void SchemaData::Impl::BuilderImpl::doAddUpgradeHandler(const std::u16string& value) {
  kUpgradeHandler.addPending(*this, {value});
}

void SchemaData::Impl::BuilderImpl::doAddUpgradeHandler(
    std::initializer_list<std::u16string> values) {
  kUpgradeHandler.addPending(*this, values);
}

void SchemaData::Impl::BuilderImpl::doClearUpgradeHandler() { kUpgradeHandler.clearPending(*this); }

void SchemaData::Impl::BuilderImpl::doAddCustomTypes(const std::u16string& value) {
  kCustomTypes.addPending(*this, {value});
}

void SchemaData::Impl::BuilderImpl::doAddCustomTypes(std::initializer_list<std::u16string> values) {
  kCustomTypes.addPending(*this, values);
}

void SchemaData::Impl::BuilderImpl::doClearCustomTypes() { kCustomTypes.clearPending(*this); }

void SchemaData::Impl::BuilderImpl::doSetNodeCount(std::uint32_t value) {
  kNodeCount.setPending(*this, value);
}

std::uint32_t SchemaData::Impl::BuilderImpl::getNodeCount() const {
  return kNodeCount.getPending(*this, 0U);
}

SchemaData::Builder::Builder() = default;

SchemaData::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {}

const query::AttributeOf<SchemaData, std::uint32_t>& SchemaData::version() {
  return query::staticConstrainable<query::AttributeOf<SchemaData, std::uint32_t>,
      Meta::at<Meta::kSchemaData_Version>>();
}

const query::AttributeOf<SchemaData, std::uint32_t>& SchemaData::nodeCount() {
  return query::staticConstrainable<query::AttributeOf<SchemaData, std::uint32_t>,
      Meta::at<Meta::kSchemaData_NodeCount>>();
}

const query::RelationOf<SchemaData, runtime::ConfigurationState>& SchemaData::runtimeState() {
  return query::staticConstrainable<query::RelationOf<SchemaData, runtime::ConfigurationState>,
      Meta::at<Meta::kSchemaData_RuntimeState>>();
}

const query::RelationOf<SchemaData, runtime::Metadata>& SchemaData::metadata() {
  return query::staticConstrainable<query::RelationOf<SchemaData, runtime::Metadata>,
      Meta::at<Meta::kSchemaObjectDef_Metadata>>();
}

const query::RelationOf<SchemaData, ParamDef>& SchemaData::params() {
  return query::staticConstrainable<query::RelationOf<SchemaData, ParamDef>,
      Meta::at<Meta::kSchemaData_Params>>();
}

const query::RelationOf<SchemaData, CategoryDef>& SchemaData::categories() {
  return query::staticConstrainable<query::RelationOf<SchemaData, CategoryDef>,
      Meta::at<Meta::kSchemaData_Categories>>();
}

const query::RelationOf<SchemaData, ProductionDef>& SchemaData::productions() {
  return query::staticConstrainable<query::RelationOf<SchemaData, ProductionDef>,
      Meta::at<Meta::kSchemaData_Productions>>();
}

const query::RelationOf<SchemaData, ServiceDef>& SchemaData::services() {
  return query::staticConstrainable<query::RelationOf<SchemaData, ServiceDef>,
      Meta::at<Meta::kSchemaData_Services>>();
}

const query::RelationOf<SchemaData, ProfileDef>& SchemaData::profiles() {
  return query::staticConstrainable<query::RelationOf<SchemaData, ProfileDef>,
      Meta::at<Meta::kSchemaData_Profiles>>();
}

const query::RelationOf<SchemaData, TagDef>& SchemaData::tags() {
  return query::staticConstrainable<query::RelationOf<SchemaData, TagDef>,
      Meta::at<Meta::kSchemaData_Tags>>();
}

const query::RelationOf<SchemaData, PerspectiveDef>& SchemaData::perspectives() {
  return query::staticConstrainable<query::RelationOf<SchemaData, PerspectiveDef>,
      Meta::at<Meta::kSchemaData_Perspectives>>();
}

SchemaData::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : SchemaObjectDef::Constrainables(query, type, mode),
    version(query::InstanceAttachment(*this), Meta::at<Meta::kSchemaData_Version>()),
    nodeCount(query::InstanceAttachment(*this), Meta::at<Meta::kSchemaData_NodeCount>()),
    runtimeState(query::InstanceAttachment(*this), Meta::at<Meta::kSchemaData_RuntimeState>()),
    params(query::InstanceAttachment(*this), Meta::at<Meta::kSchemaData_Params>()),
    categories(query::InstanceAttachment(*this), Meta::at<Meta::kSchemaData_Categories>()),
    productions(query::InstanceAttachment(*this), Meta::at<Meta::kSchemaData_Productions>()),
    services(query::InstanceAttachment(*this), Meta::at<Meta::kSchemaData_Services>()),
    profiles(query::InstanceAttachment(*this), Meta::at<Meta::kSchemaData_Profiles>()),
    tags(query::InstanceAttachment(*this), Meta::at<Meta::kSchemaData_Tags>()),
    perspectives(query::InstanceAttachment(*this), Meta::at<Meta::kSchemaData_Perspectives>()) {}

SchemaData::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::schema
