// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/schema/ControllerRef.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"
#include "vevidiri/model/schema/MethodRef.h"

namespace vevidiri::internal::config::schema {

namespace query = kd::zero::query;

constinit const members::Attribute<std::u16string>
    ControllerRef::Impl::kId(Meta::at<Meta::kControllerRef_Id>, 1, members::field<&Impl::m_id>);
constinit const members::Containment ControllerRef::Impl::kUpdate(
    Meta::at<Meta::kControllerRef_Update>, 2, members::field<&Impl::m_update>);
constinit const members::Containment ControllerRef::Impl::kInitialize(
    Meta::at<Meta::kControllerRef_Initialize>, 3, members::field<&Impl::m_initialize>);
constinit const members::Containment ControllerRef::Impl::kValidate(
    Meta::at<Meta::kControllerRef_Validate>, 4, members::field<&Impl::m_validate>);
constinit const members::Containment ControllerRef::Impl::kPostSet(
    Meta::at<Meta::kControllerRef_PostSet>, 5, members::field<&Impl::m_postSet>);
constinit const members::Containment ControllerRef::Impl::kImport(
    Meta::at<Meta::kControllerRef_Import>, 6, members::field<&Impl::m_import>);
constinit const members::Containment ControllerRef::Impl::kExport(
    Meta::at<Meta::kControllerRef_Export>, 7, members::field<&Impl::m_export>);
constinit const members::Containment ControllerRef::Impl::kToCode(
    Meta::at<Meta::kControllerRef_ToCode>, 8, members::field<&Impl::m_toCode>);

constinit const members::Level ControllerRef::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kControllerRef>,
    .super = nullptr,
    .propertyCount = 8,
    .members = members::list<kId, kUpdate, kInitialize, kValidate, kPostSet, kImport, kExport,
        kToCode>,
};

const kd::zero::meta::Class& ControllerRef::metaClass() { return Meta::at<Meta::kControllerRef>(); }

ControllerRef ControllerRef::create(const kd::zero::Model& model, const kd::zero::Uuid& uuid) {
  return Impl::create<ControllerRef>(model, uuid);
}

MethodRef ControllerRef::getUpdate() const { return (*this)->getUpdate(); }

MethodRef ControllerRef::createIntoUpdate(members::BuilderWrapper<MethodRef> child,
    const kd::zero::Uuid& uuid) const {
  return (*this)->createIntoUpdate(child, uuid);
}

MethodRef ControllerRef::getInitialize() const { return (*this)->getInitialize(); }

MethodRef ControllerRef::createIntoInitialize(members::BuilderWrapper<MethodRef> child,
    const kd::zero::Uuid& uuid) const {
  return (*this)->createIntoInitialize(child, uuid);
}

MethodRef ControllerRef::getValidate() const { return (*this)->getValidate(); }

MethodRef ControllerRef::createIntoValidate(members::BuilderWrapper<MethodRef> child,
    const kd::zero::Uuid& uuid) const {
  return (*this)->createIntoValidate(child, uuid);
}

MethodRef ControllerRef::getPostSet() const { return (*this)->getPostSet(); }

MethodRef ControllerRef::createIntoPostSet(members::BuilderWrapper<MethodRef> child,
    const kd::zero::Uuid& uuid) const {
  return (*this)->createIntoPostSet(child, uuid);
}

MethodRef ControllerRef::getImport() const { return (*this)->getImport(); }

MethodRef ControllerRef::createIntoImport(members::BuilderWrapper<MethodRef> child,
    const kd::zero::Uuid& uuid) const {
  return (*this)->createIntoImport(child, uuid);
}

MethodRef ControllerRef::getExport() const { return (*this)->getExport(); }

MethodRef ControllerRef::createIntoExport(members::BuilderWrapper<MethodRef> child,
    const kd::zero::Uuid& uuid) const {
  return (*this)->createIntoExport(child, uuid);
}

MethodRef ControllerRef::getToCode() const { return (*this)->getToCode(); }

MethodRef ControllerRef::createIntoToCode(members::BuilderWrapper<MethodRef> child,
    const kd::zero::Uuid& uuid) const {
  return (*this)->createIntoToCode(child, uuid);
}

ControllerRef::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : members::Element(model, uuid) {}

ControllerRef::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : members::Element(builder, uuid) {}

const members::Level& ControllerRef::Impl::level() const noexcept { return kLevel; }

void ControllerRef::Impl::setId(const std::u16string& value) { kId.set(*this, value); }

MethodRef ControllerRef::Impl::getUpdate() const { return kUpdate.get<MethodRef>(*this); }

void ControllerRef::Impl::setUpdate(const MethodRef& value) { kUpdate.set(*this, value); }

void ControllerRef::Impl::basicSetUpdate(const MethodRef& value) { kUpdate.basicSet(*this, value); }

MethodRef ControllerRef::Impl::createIntoUpdate(members::BuilderWrapper<MethodRef> child,
    const kd::zero::Uuid& uuid) {
  return kUpdate.createInto(*this, child, uuid);
}

MethodRef ControllerRef::Impl::getInitialize() const { return kInitialize.get<MethodRef>(*this); }

void ControllerRef::Impl::setInitialize(const MethodRef& value) { kInitialize.set(*this, value); }

void ControllerRef::Impl::basicSetInitialize(const MethodRef& value) {
  kInitialize.basicSet(*this, value);
}

MethodRef ControllerRef::Impl::createIntoInitialize(members::BuilderWrapper<MethodRef> child,
    const kd::zero::Uuid& uuid) {
  return kInitialize.createInto(*this, child, uuid);
}

MethodRef ControllerRef::Impl::getValidate() const { return kValidate.get<MethodRef>(*this); }

void ControllerRef::Impl::setValidate(const MethodRef& value) { kValidate.set(*this, value); }

void ControllerRef::Impl::basicSetValidate(const MethodRef& value) {
  kValidate.basicSet(*this, value);
}

MethodRef ControllerRef::Impl::createIntoValidate(members::BuilderWrapper<MethodRef> child,
    const kd::zero::Uuid& uuid) {
  return kValidate.createInto(*this, child, uuid);
}

MethodRef ControllerRef::Impl::getPostSet() const { return kPostSet.get<MethodRef>(*this); }

void ControllerRef::Impl::setPostSet(const MethodRef& value) { kPostSet.set(*this, value); }

void ControllerRef::Impl::basicSetPostSet(const MethodRef& value) {
  kPostSet.basicSet(*this, value);
}

MethodRef ControllerRef::Impl::createIntoPostSet(members::BuilderWrapper<MethodRef> child,
    const kd::zero::Uuid& uuid) {
  return kPostSet.createInto(*this, child, uuid);
}

MethodRef ControllerRef::Impl::getImport() const { return kImport.get<MethodRef>(*this); }

void ControllerRef::Impl::setImport(const MethodRef& value) { kImport.set(*this, value); }

void ControllerRef::Impl::basicSetImport(const MethodRef& value) { kImport.basicSet(*this, value); }

MethodRef ControllerRef::Impl::createIntoImport(members::BuilderWrapper<MethodRef> child,
    const kd::zero::Uuid& uuid) {
  return kImport.createInto(*this, child, uuid);
}

MethodRef ControllerRef::Impl::getExport() const { return kExport.get<MethodRef>(*this); }

void ControllerRef::Impl::setExport(const MethodRef& value) { kExport.set(*this, value); }

void ControllerRef::Impl::basicSetExport(const MethodRef& value) { kExport.basicSet(*this, value); }

MethodRef ControllerRef::Impl::createIntoExport(members::BuilderWrapper<MethodRef> child,
    const kd::zero::Uuid& uuid) {
  return kExport.createInto(*this, child, uuid);
}

MethodRef ControllerRef::Impl::getToCode() const { return kToCode.get<MethodRef>(*this); }

void ControllerRef::Impl::setToCode(const MethodRef& value) { kToCode.set(*this, value); }

void ControllerRef::Impl::basicSetToCode(const MethodRef& value) { kToCode.basicSet(*this, value); }

MethodRef ControllerRef::Impl::createIntoToCode(members::BuilderWrapper<MethodRef> child,
    const kd::zero::Uuid& uuid) {
  return kToCode.createInto(*this, child, uuid);
}

void ControllerRef::Impl::BuilderImpl::doSetId(const std::u16string& value) {
  kId.setPending(*this, value);
}

std::u16string ControllerRef::Impl::BuilderImpl::getId() const { return kId.getPending(*this, {}); }

void ControllerRef::Impl::BuilderImpl::doSetUpdate(
    std::unique_ptr<kd::zero::ModelElement::Builder> child) {
  kUpdate.setPending(*this, std::move(child));
}

MethodRef ControllerRef::Impl::BuilderImpl::getUpdate() const {
  return kUpdate.createPending<MethodRef>(*this);
}

void ControllerRef::Impl::BuilderImpl::doSetInitialize(
    std::unique_ptr<kd::zero::ModelElement::Builder> child) {
  kInitialize.setPending(*this, std::move(child));
}

MethodRef ControllerRef::Impl::BuilderImpl::getInitialize() const {
  return kInitialize.createPending<MethodRef>(*this);
}

void ControllerRef::Impl::BuilderImpl::doSetValidate(
    std::unique_ptr<kd::zero::ModelElement::Builder> child) {
  kValidate.setPending(*this, std::move(child));
}

MethodRef ControllerRef::Impl::BuilderImpl::getValidate() const {
  return kValidate.createPending<MethodRef>(*this);
}

void ControllerRef::Impl::BuilderImpl::doSetPostSet(
    std::unique_ptr<kd::zero::ModelElement::Builder> child) {
  kPostSet.setPending(*this, std::move(child));
}

MethodRef ControllerRef::Impl::BuilderImpl::getPostSet() const {
  return kPostSet.createPending<MethodRef>(*this);
}

void ControllerRef::Impl::BuilderImpl::doSetImport(
    std::unique_ptr<kd::zero::ModelElement::Builder> child) {
  kImport.setPending(*this, std::move(child));
}

MethodRef ControllerRef::Impl::BuilderImpl::getImport() const {
  return kImport.createPending<MethodRef>(*this);
}

void ControllerRef::Impl::BuilderImpl::doSetExport(
    std::unique_ptr<kd::zero::ModelElement::Builder> child) {
  kExport.setPending(*this, std::move(child));
}

MethodRef ControllerRef::Impl::BuilderImpl::getExport() const {
  return kExport.createPending<MethodRef>(*this);
}

void ControllerRef::Impl::BuilderImpl::doSetToCode(
    std::unique_ptr<kd::zero::ModelElement::Builder> child) {
  kToCode.setPending(*this, std::move(child));
}

MethodRef ControllerRef::Impl::BuilderImpl::getToCode() const {
  return kToCode.createPending<MethodRef>(*this);
}

ControllerRef::Builder::Builder() = default;

ControllerRef::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {}

const query::RelationOf<ControllerRef, MethodRef>& ControllerRef::update() {
  return query::staticConstrainable<query::RelationOf<ControllerRef, MethodRef>,
      Meta::at<Meta::kControllerRef_Update>>();
}

const query::RelationOf<ControllerRef, MethodRef>& ControllerRef::initialize() {
  return query::staticConstrainable<query::RelationOf<ControllerRef, MethodRef>,
      Meta::at<Meta::kControllerRef_Initialize>>();
}

const query::RelationOf<ControllerRef, MethodRef>& ControllerRef::validate() {
  return query::staticConstrainable<query::RelationOf<ControllerRef, MethodRef>,
      Meta::at<Meta::kControllerRef_Validate>>();
}

const query::RelationOf<ControllerRef, MethodRef>& ControllerRef::postSet() {
  return query::staticConstrainable<query::RelationOf<ControllerRef, MethodRef>,
      Meta::at<Meta::kControllerRef_PostSet>>();
}

const query::RelationOf<ControllerRef, MethodRef>& ControllerRef::import_() {
  return query::staticConstrainable<query::RelationOf<ControllerRef, MethodRef>,
      Meta::at<Meta::kControllerRef_Import>>();
}

const query::RelationOf<ControllerRef, MethodRef>& ControllerRef::export_() {
  return query::staticConstrainable<query::RelationOf<ControllerRef, MethodRef>,
      Meta::at<Meta::kControllerRef_Export>>();
}

const query::RelationOf<ControllerRef, MethodRef>& ControllerRef::toCode() {
  return query::staticConstrainable<query::RelationOf<ControllerRef, MethodRef>,
      Meta::at<Meta::kControllerRef_ToCode>>();
}

ControllerRef::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : kd::zero::ModelElement::Constrainables(query, type, mode),
    update(query::InstanceAttachment(*this), Meta::at<Meta::kControllerRef_Update>()),
    initialize(query::InstanceAttachment(*this), Meta::at<Meta::kControllerRef_Initialize>()),
    validate(query::InstanceAttachment(*this), Meta::at<Meta::kControllerRef_Validate>()),
    postSet(query::InstanceAttachment(*this), Meta::at<Meta::kControllerRef_PostSet>()),
    import_(query::InstanceAttachment(*this), Meta::at<Meta::kControllerRef_Import>()),
    export_(query::InstanceAttachment(*this), Meta::at<Meta::kControllerRef_Export>()),
    toCode(query::InstanceAttachment(*this), Meta::at<Meta::kControllerRef_ToCode>()) {}

ControllerRef::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::schema
