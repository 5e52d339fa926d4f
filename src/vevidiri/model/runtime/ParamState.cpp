// Generated from metamodel/runtime.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/runtime/ParamState.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"
#include "vevidiri/model/data/ParamData.h"

namespace vevidiri::internal::config::runtime {

namespace query = kd::zero::query;

constinit const members::Attribute<bool>
    ParamState::Impl::kUserModified(Meta::at<Meta::kParamState_UserModified>, 10,
    members::field<&Impl::m_userModified>);
constinit const members::Attribute<bool>
    ParamState::Impl::kInternal(Meta::at<Meta::kParamState_Internal>, 11,
    members::field<&Impl::m_internal>);
constinit const members::Attribute<bool>
    ParamState::Impl::kTransient(Meta::at<Meta::kParamState_Transient>, 12,
    members::field<&Impl::m_transient>);
constinit const members::Attribute<bool>
    ParamState::Impl::kAwake(Meta::at<Meta::kParamState_Awake>, 13, members::field<&Impl::m_awake>);
constinit const members::Attribute<std::u16string>
    ParamState::Impl::kTypeName(Meta::at<Meta::kParamState_TypeName>, 14,
    members::field<&Impl::m_typeName>);
constinit const members::Containment ParamState::Impl::kData(Meta::at<Meta::kParamState_Data>, 15,
    members::field<&Impl::m_data>);
constinit const members::Containment ParamState::Impl::kDefault(Meta::at<Meta::kParamState_Default>,
    16, members::field<&Impl::m_default>);
constinit const members::Attribute<bool>
    ParamState::Impl::kHasCachedExportedValue(Meta::at<Meta::kParamState_HasCachedExportedValue>,
    17, members::field<&Impl::m_hasCachedExportedValue>);
constinit const members::HostArray ParamState::Impl::kCachedExportedValue(
    Meta::at<Meta::kParamState_CachedExportedValue>, 18,
    members::field<&Impl::m_cachedExportedValue>);
constinit const members::Attribute<bool>
    ParamState::Impl::kHasCachedCode(Meta::at<Meta::kParamState_HasCachedCode>, 19,
    members::field<&Impl::m_hasCachedCode>);
constinit const members::Attribute<std::u16string>
    ParamState::Impl::kCachedCode(Meta::at<Meta::kParamState_CachedCode>, 20,
    members::field<&Impl::m_cachedCode>);

constinit const members::Level ParamState::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kParamState>,
    .super = &ControllableState::Impl::kLevel,
    .propertyCount = 20,
    .members = members::list<kUserModified, kInternal, kTransient, kAwake, kTypeName, kData,
        kDefault, kHasCachedExportedValue, kCachedExportedValue, kHasCachedCode, kCachedCode>,
};

const kd::zero::meta::Class& ParamState::metaClass() { return Meta::at<Meta::kParamState>(); }

ParamState ParamState::create(const kd::zero::Model& model, const kd::zero::Uuid& uuid) {
  return Impl::create<ParamState>(model, uuid);
}

data::ParamData ParamState::getData() const { return (*this)->getData(); }

data::ParamData ParamState::createIntoData(members::BuilderWrapper<data::ParamData> child,
    const kd::zero::Uuid& uuid) const {
  return (*this)->createIntoData(child, uuid);
}

data::ParamData ParamState::getDefault() const { return (*this)->getDefault(); }

data::ParamData ParamState::createIntoDefault(members::BuilderWrapper<data::ParamData> child,
    const kd::zero::Uuid& uuid) const {
  return (*this)->createIntoDefault(child, uuid);
}

ParamState::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : ControllableState::Impl(model, uuid) {}

ParamState::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : ControllableState::Impl(builder, uuid) {}

const members::Level& ParamState::Impl::level() const noexcept { return kLevel; }

void ParamState::Impl::setKey(const std::u16string& value) { kKey.rekeyInherited(*this, value); }

void ParamState::Impl::setUserModified(bool value) { kUserModified.set(*this, value); }

void ParamState::Impl::setInternal(bool value) { kInternal.set(*this, value); }

void ParamState::Impl::setTransient(bool value) { kTransient.set(*this, value); }

void ParamState::Impl::setAwake(bool value) { kAwake.set(*this, value); }

void ParamState::Impl::setTypeName(const std::u16string& value) { kTypeName.set(*this, value); }

data::ParamData ParamState::Impl::getData() const { return kData.get<data::ParamData>(*this); }

void ParamState::Impl::setData(const data::ParamData& value) { kData.set(*this, value); }

void ParamState::Impl::basicSetData(const data::ParamData& value) { kData.basicSet(*this, value); }

data::ParamData ParamState::Impl::createIntoData(members::BuilderWrapper<data::ParamData> child,
    const kd::zero::Uuid& uuid) {
  return kData.createInto(*this, child, uuid);
}

data::ParamData ParamState::Impl::getDefault() const {
  return kDefault.get<data::ParamData>(*this);
}

void ParamState::Impl::setDefault(const data::ParamData& value) { kDefault.set(*this, value); }

void ParamState::Impl::basicSetDefault(const data::ParamData& value) {
  kDefault.basicSet(*this, value);
}

data::ParamData ParamState::Impl::createIntoDefault(members::BuilderWrapper<data::ParamData> child,
    const kd::zero::Uuid& uuid) {
  return kDefault.createInto(*this, child, uuid);
}

void ParamState::Impl::setHasCachedExportedValue(bool value) {
  kHasCachedExportedValue.set(*this, value);
}

void ParamState::Impl::setCachedExportedValue(const qxArray* value) {
  kCachedExportedValue.set(*this, value);
}

void ParamState::Impl::setHasCachedCode(bool value) { kHasCachedCode.set(*this, value); }

void ParamState::Impl::setCachedCode(const std::u16string& value) { kCachedCode.set(*this, value); }

void ParamState::Impl::BuilderImpl::doSetUserModified(bool value) {
  kUserModified.setPending(*this, value);
}

bool ParamState::Impl::BuilderImpl::getUserModified() const {
  return kUserModified.getPending(*this, false);
}

void ParamState::Impl::BuilderImpl::doSetInternal(bool value) {
  kInternal.setPending(*this, value);
}

bool ParamState::Impl::BuilderImpl::getInternal() const {
  return kInternal.getPending(*this, false);
}

void ParamState::Impl::BuilderImpl::doSetTransient(bool value) {
  kTransient.setPending(*this, value);
}

bool ParamState::Impl::BuilderImpl::getTransient() const {
  return kTransient.getPending(*this, false);
}

void ParamState::Impl::BuilderImpl::doSetAwake(bool value) { kAwake.setPending(*this, value); }

bool ParamState::Impl::BuilderImpl::getAwake() const { return kAwake.getPending(*this, true); }

void ParamState::Impl::BuilderImpl::doSetTypeName(const std::u16string& value) {
  kTypeName.setPending(*this, value);
}

std::u16string ParamState::Impl::BuilderImpl::getTypeName() const {
  return kTypeName.getPending(*this, {});
}

void ParamState::Impl::BuilderImpl::doSetData(
    std::unique_ptr<kd::zero::ModelElement::Builder> child) {
  kData.setPending(*this, std::move(child));
}

data::ParamData ParamState::Impl::BuilderImpl::getData() const {
  return kData.createPending<data::ParamData>(*this);
}

void ParamState::Impl::BuilderImpl::doSetDefault(
    std::unique_ptr<kd::zero::ModelElement::Builder> child) {
  kDefault.setPending(*this, std::move(child));
}

data::ParamData ParamState::Impl::BuilderImpl::getDefault() const {
  return kDefault.createPending<data::ParamData>(*this);
}

void ParamState::Impl::BuilderImpl::doSetHasCachedExportedValue(bool value) {
  kHasCachedExportedValue.setPending(*this, value);
}

bool ParamState::Impl::BuilderImpl::getHasCachedExportedValue() const {
  return kHasCachedExportedValue.getPending(*this, false);
}

void ParamState::Impl::BuilderImpl::doSetCachedExportedValue(const qxArray* value) {
  kCachedExportedValue.setPending(*this, value);
}

const qxArray* ParamState::Impl::BuilderImpl::getCachedExportedValue() const {
  return kCachedExportedValue.getPending(*this);
}

void ParamState::Impl::BuilderImpl::doSetHasCachedCode(bool value) {
  kHasCachedCode.setPending(*this, value);
}

bool ParamState::Impl::BuilderImpl::getHasCachedCode() const {
  return kHasCachedCode.getPending(*this, false);
}

void ParamState::Impl::BuilderImpl::doSetCachedCode(const std::u16string& value) {
  kCachedCode.setPending(*this, value);
}

std::u16string ParamState::Impl::BuilderImpl::getCachedCode() const {
  return kCachedCode.getPending(*this, {});
}

ParamState::Builder::Builder() = default;

ParamState::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {}

const query::AttributeOf<ParamState, std::u16string>& ParamState::key() {
  return query::staticConstrainable<query::AttributeOf<ParamState, std::u16string>,
      Meta::at<Meta::kGlobalState_Key>>();
}

const query::AttributeOf<ParamState, bool>& ParamState::initialized() {
  return query::staticConstrainable<query::AttributeOf<ParamState, bool>,
      Meta::at<Meta::kGlobalState_Initialized>>();
}

const query::AttributeOf<ParamState, bool>& ParamState::inPerspective() {
  return query::staticConstrainable<query::AttributeOf<ParamState, bool>,
      Meta::at<Meta::kControllableState_InPerspective>>();
}

const query::AttributeOf<ParamState, bool>& ParamState::effectiveVisible() {
  return query::staticConstrainable<query::AttributeOf<ParamState, bool>,
      Meta::at<Meta::kControllableState_EffectiveVisible>>();
}

const query::AttributeOf<ParamState, bool>& ParamState::dirty() {
  return query::staticConstrainable<query::AttributeOf<ParamState, bool>,
      Meta::at<Meta::kControllableState_Dirty>>();
}

const query::AttributeOf<ParamState, bool>& ParamState::userModified() {
  return query::staticConstrainable<query::AttributeOf<ParamState, bool>,
      Meta::at<Meta::kParamState_UserModified>>();
}

const query::AttributeOf<ParamState, bool>& ParamState::internal() {
  return query::staticConstrainable<query::AttributeOf<ParamState, bool>,
      Meta::at<Meta::kParamState_Internal>>();
}

const query::AttributeOf<ParamState, bool>& ParamState::transient() {
  return query::staticConstrainable<query::AttributeOf<ParamState, bool>,
      Meta::at<Meta::kParamState_Transient>>();
}

const query::AttributeOf<ParamState, bool>& ParamState::awake() {
  return query::staticConstrainable<query::AttributeOf<ParamState, bool>,
      Meta::at<Meta::kParamState_Awake>>();
}

const query::AttributeOf<ParamState, std::u16string>& ParamState::typeName() {
  return query::staticConstrainable<query::AttributeOf<ParamState, std::u16string>,
      Meta::at<Meta::kParamState_TypeName>>();
}

const query::AttributeOf<ParamState, bool>& ParamState::hasCachedExportedValue() {
  return query::staticConstrainable<query::AttributeOf<ParamState, bool>,
      Meta::at<Meta::kParamState_HasCachedExportedValue>>();
}

const query::AttributeOf<ParamState, bool>& ParamState::hasCachedCode() {
  return query::staticConstrainable<query::AttributeOf<ParamState, bool>,
      Meta::at<Meta::kParamState_HasCachedCode>>();
}

const query::AttributeOf<ParamState, std::u16string>& ParamState::cachedCode() {
  return query::staticConstrainable<query::AttributeOf<ParamState, std::u16string>,
      Meta::at<Meta::kParamState_CachedCode>>();
}

const query::RelationOf<ParamState, CategoryState>& ParamState::category() {
  return query::staticConstrainable<query::RelationOf<ParamState, CategoryState>,
      Meta::at<Meta::kControllableState_Category>>();
}

const query::RelationOf<ParamState, data::ParamData>& ParamState::data() {
  return query::staticConstrainable<query::RelationOf<ParamState, data::ParamData>,
      Meta::at<Meta::kParamState_Data>>();
}

const query::RelationOf<ParamState, data::ParamData>& ParamState::default_() {
  return query::staticConstrainable<query::RelationOf<ParamState, data::ParamData>,
      Meta::at<Meta::kParamState_Default>>();
}

const query::RelationOf<ParamState, MetaMessage>& ParamState::messages() {
  return query::staticConstrainable<query::RelationOf<ParamState, MetaMessage>,
      Meta::at<Meta::kControllableState_Messages>>();
}

const query::RelationOf<ParamState, Metadata>& ParamState::metadata() {
  return query::staticConstrainable<query::RelationOf<ParamState, Metadata>,
      Meta::at<Meta::kControllableState_Metadata>>();
}

const query::RelationOf<ParamState, TagState>& ParamState::tags() {
  return query::staticConstrainable<query::RelationOf<ParamState, TagState>,
      Meta::at<Meta::kControllableState_Tags>>();
}

ParamState::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : ControllableState::Constrainables(query, type, mode),
    userModified(query::InstanceAttachment(*this), Meta::at<Meta::kParamState_UserModified>()),
    internal(query::InstanceAttachment(*this), Meta::at<Meta::kParamState_Internal>()),
    transient(query::InstanceAttachment(*this), Meta::at<Meta::kParamState_Transient>()),
    awake(query::InstanceAttachment(*this), Meta::at<Meta::kParamState_Awake>()),
    typeName(query::InstanceAttachment(*this), Meta::at<Meta::kParamState_TypeName>()),
    hasCachedExportedValue(query::InstanceAttachment(*this),
    Meta::at<Meta::kParamState_HasCachedExportedValue>()),
    hasCachedCode(query::InstanceAttachment(*this), Meta::at<Meta::kParamState_HasCachedCode>()),
    cachedCode(query::InstanceAttachment(*this), Meta::at<Meta::kParamState_CachedCode>()),
    data(query::InstanceAttachment(*this), Meta::at<Meta::kParamState_Data>()),
    default_(query::InstanceAttachment(*this), Meta::at<Meta::kParamState_Default>()) {}

ParamState::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::runtime
