// Generated from metamodel/runtime.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/runtime/ProductionState.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"
#include "vevidiri/model/runtime/Metadata.h"
#include "vevidiri_utils/model/script/AnnotatedScript.h"
#include "vevidiri_utils/model/script/TextDelta.h"

namespace vevidiri::internal::config::runtime {

namespace query = kd::zero::query;

constinit const members::HostArray ProductionState::Impl::kProduction(
    Meta::at<Meta::kProductionState_Production>, 3, members::field<&Impl::m_production>);
constinit const members::Attribute<std::u16string>
    ProductionState::Impl::kProductionClass(Meta::at<Meta::kProductionState_ProductionClass>, 4,
    members::field<&Impl::m_productionClass>);
constinit const members::Containment ProductionState::Impl::kScript(
    Meta::at<Meta::kProductionState_Script>, 5, members::field<&Impl::m_script>);
constinit const members::Containment ProductionState::Impl::kScriptDelta(
    Meta::at<Meta::kProductionState_ScriptDelta>, 6, members::field<&Impl::m_scriptDelta>);
constinit const members::Children ProductionState::Impl::kMetadata(
    Meta::at<Meta::kProductionState_Metadata>, 7, members::field<&Impl::m_metadata>);

constinit const members::Level ProductionState::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kProductionState>,
    .super = &GlobalState::Impl::kLevel,
    .propertyCount = 7,
    .members = members::list<kProduction, kProductionClass, kScript, kScriptDelta, kMetadata>,
};

const kd::zero::meta::Class& ProductionState::metaClass() {
  return Meta::at<Meta::kProductionState>();
}

ProductionState ProductionState::create(const kd::zero::Model& model, const kd::zero::Uuid& uuid) {
  return Impl::create<ProductionState>(model, uuid);
}

script::AnnotatedScript ProductionState::getScript() const { return (*this)->getScript(); }

script::AnnotatedScript ProductionState::createIntoScript(
    members::BuilderWrapper<script::AnnotatedScript> child, const kd::zero::Uuid& uuid) const {
  return (*this)->createIntoScript(child, uuid);
}

script::TextDelta ProductionState::getScriptDelta() const { return (*this)->getScriptDelta(); }

script::TextDelta ProductionState::createIntoScriptDelta(
    members::BuilderWrapper<script::TextDelta> child, const kd::zero::Uuid& uuid) const {
  return (*this)->createIntoScriptDelta(child, uuid);
}

Metadata ProductionState::createIntoMetadata(members::BuilderWrapper<Metadata> child,
    const kd::zero::Uuid& uuid) const {
  return (*this)->createIntoMetadata(child, uuid);
}

ProductionState::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : GlobalState::Impl(model, uuid),
    m_metadata(kMetadata.makeMap<Metadata, &Metadata::Impl::getProperty>(this)) {}

ProductionState::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : GlobalState::Impl(builder, uuid),
    m_metadata(kMetadata.makeMap<Metadata, &Metadata::Impl::getProperty>(this)) {}

const members::Level& ProductionState::Impl::level() const noexcept { return kLevel; }

void ProductionState::Impl::setKey(const std::u16string& value) {
  kKey.rekeyInherited(*this, value);
}

void ProductionState::Impl::setProduction(const qxArray* value) { kProduction.set(*this, value); }

void ProductionState::Impl::setProductionClass(const std::u16string& value) {
  kProductionClass.set(*this, value);
}

script::AnnotatedScript ProductionState::Impl::getScript() const {
  return kScript.get<script::AnnotatedScript>(*this);
}

void ProductionState::Impl::setScript(const script::AnnotatedScript& value) {
  kScript.set(*this, value);
}

void ProductionState::Impl::basicSetScript(const script::AnnotatedScript& value) {
  kScript.basicSet(*this, value);
}

script::AnnotatedScript ProductionState::Impl::createIntoScript(
    members::BuilderWrapper<script::AnnotatedScript> child, const kd::zero::Uuid& uuid) {
  return kScript.createInto(*this, child, uuid);
}

script::TextDelta ProductionState::Impl::getScriptDelta() const {
  return kScriptDelta.get<script::TextDelta>(*this);
}

void ProductionState::Impl::setScriptDelta(const script::TextDelta& value) {
  kScriptDelta.set(*this, value);
}

void ProductionState::Impl::basicSetScriptDelta(const script::TextDelta& value) {
  kScriptDelta.basicSet(*this, value);
}

script::TextDelta ProductionState::Impl::createIntoScriptDelta(
    members::BuilderWrapper<script::TextDelta> child, const kd::zero::Uuid& uuid) {
  return kScriptDelta.createInto(*this, child, uuid);
}

const kd::zero::ElementMap<std::u16string, Metadata>& ProductionState::Impl::getMetadata() const {
  return kMetadata.access(*this, m_metadata);
}

kd::zero::ElementMap<std::u16string, Metadata>& ProductionState::Impl::getMetadataMutable() {
  return kMetadata.access(*this, m_metadata);
}

Metadata ProductionState::Impl::createIntoMetadata(members::BuilderWrapper<Metadata> child,
    const kd::zero::Uuid& uuid) {
  return kMetadata.createInto(*this, child, uuid);
}

void ProductionState::Impl::BuilderImpl::doSetProduction(const qxArray* value) {
  kProduction.setPending(*this, value);
}

const qxArray* ProductionState::Impl::BuilderImpl::getProduction() const {
  return kProduction.getPending(*this);
}

void ProductionState::Impl::BuilderImpl::doSetProductionClass(const std::u16string& value) {
  kProductionClass.setPending(*this, value);
}

std::u16string ProductionState::Impl::BuilderImpl::getProductionClass() const {
  return kProductionClass.getPending(*this, {});
}

void ProductionState::Impl::BuilderImpl::doSetScript(
    std::unique_ptr<kd::zero::ModelElement::Builder> child) {
  kScript.setPending(*this, std::move(child));
}

script::AnnotatedScript ProductionState::Impl::BuilderImpl::getScript() const {
  return kScript.createPending<script::AnnotatedScript>(*this);
}

void ProductionState::Impl::BuilderImpl::doSetScriptDelta(
    std::unique_ptr<kd::zero::ModelElement::Builder> child) {
  kScriptDelta.setPending(*this, std::move(child));
}

script::TextDelta ProductionState::Impl::BuilderImpl::getScriptDelta() const {
  return kScriptDelta.createPending<script::TextDelta>(*this);
}

void ProductionState::Impl::BuilderImpl::doAddMetadata(
    std::unique_ptr<kd::zero::ModelElement::Builder> child) {
  kMetadata.addPending(*this, std::move(child));
}

void ProductionState::Impl::BuilderImpl::doClearMetadata() { kMetadata.clearPending(*this); }

ProductionState::Builder::Builder() = default;

ProductionState::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {}

const query::AttributeOf<ProductionState, std::u16string>& ProductionState::key() {
  return query::staticConstrainable<query::AttributeOf<ProductionState, std::u16string>,
      Meta::at<Meta::kGlobalState_Key>>();
}

const query::AttributeOf<ProductionState, bool>& ProductionState::initialized() {
  return query::staticConstrainable<query::AttributeOf<ProductionState, bool>,
      Meta::at<Meta::kGlobalState_Initialized>>();
}

const query::AttributeOf<ProductionState, std::u16string>& ProductionState::productionClass() {
  return query::staticConstrainable<query::AttributeOf<ProductionState, std::u16string>,
      Meta::at<Meta::kProductionState_ProductionClass>>();
}

const query::RelationOf<ProductionState, script::AnnotatedScript>& ProductionState::script() {
  return query::staticConstrainable<query::RelationOf<ProductionState, script::AnnotatedScript>,
      Meta::at<Meta::kProductionState_Script>>();
}

const query::RelationOf<ProductionState, script::TextDelta>& ProductionState::scriptDelta() {
  return query::staticConstrainable<query::RelationOf<ProductionState, script::TextDelta>,
      Meta::at<Meta::kProductionState_ScriptDelta>>();
}

const query::RelationOf<ProductionState, Metadata>& ProductionState::metadata() {
  return query::staticConstrainable<query::RelationOf<ProductionState, Metadata>,
      Meta::at<Meta::kProductionState_Metadata>>();
}

ProductionState::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : GlobalState::Constrainables(query, type, mode),
    productionClass(query::InstanceAttachment(*this),
    Meta::at<Meta::kProductionState_ProductionClass>()),
    script(query::InstanceAttachment(*this), Meta::at<Meta::kProductionState_Script>()),
    scriptDelta(query::InstanceAttachment(*this), Meta::at<Meta::kProductionState_ScriptDelta>()),
    metadata(query::InstanceAttachment(*this), Meta::at<Meta::kProductionState_Metadata>()) {}

ProductionState::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::runtime
