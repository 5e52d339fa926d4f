// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/schema/MethodRef.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::schema {

namespace query = kd::zero::query;

constinit const members::Attribute<std::u16string>
    MethodRef::Impl::kMethod(Meta::at<Meta::kMethodRef_Method>, 1, members::field<&Impl::m_method>);
constinit const members::HostArray MethodRef::Impl::kConstantArgs(
    Meta::at<Meta::kMethodRef_ConstantArgs>, 2, members::field<&Impl::m_constantArgs>);
constinit const members::Attribute<bool>
    MethodRef::Impl::kUseConstantArgs(Meta::at<Meta::kMethodRef_UseConstantArgs>, 3,
    members::field<&Impl::m_useConstantArgs>);
constinit const members::Attribute<bool>
    MethodRef::Impl::kStatic(Meta::at<Meta::kMethodRef_Static>, 4, members::field<&Impl::m_static>);
constinit const members::Attribute<std::uint32_t>
    MethodRef::Impl::kDynamicArgCount(Meta::at<Meta::kMethodRef_DynamicArgCount>, 5,
    members::field<&Impl::m_dynamicArgCount>);

constinit const members::Level MethodRef::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kMethodRef>,
    .super = nullptr,
    .propertyCount = 5,
    .members = members::list<kMethod, kConstantArgs, kUseConstantArgs, kStatic, kDynamicArgCount>,
};

const kd::zero::meta::Class& MethodRef::metaClass() { return Meta::at<Meta::kMethodRef>(); }

MethodRef MethodRef::create(const kd::zero::Model& model, const kd::zero::Uuid& uuid) {
  return Impl::create<MethodRef>(model, uuid);
}

MethodRef::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : members::Element(model, uuid) {}

MethodRef::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : members::Element(builder, uuid) {}

const members::Level& MethodRef::Impl::level() const noexcept { return kLevel; }

void MethodRef::Impl::setMethod(const std::u16string& value) { kMethod.set(*this, value); }

void MethodRef::Impl::setConstantArgs(const qxArray* value) { kConstantArgs.set(*this, value); }

void MethodRef::Impl::setUseConstantArgs(bool value) { kUseConstantArgs.set(*this, value); }

void MethodRef::Impl::setStatic(bool value) { kStatic.set(*this, value); }

void MethodRef::Impl::setDynamicArgCount(std::uint32_t value) {
  kDynamicArgCount.set(*this, value);
}

void MethodRef::Impl::BuilderImpl::doSetMethod(const std::u16string& value) {
  kMethod.setPending(*this, value);
}

std::u16string MethodRef::Impl::BuilderImpl::getMethod() const {
  return kMethod.getPending(*this, {});
}

void MethodRef::Impl::BuilderImpl::doSetConstantArgs(const qxArray* value) {
  kConstantArgs.setPending(*this, value);
}

const qxArray* MethodRef::Impl::BuilderImpl::getConstantArgs() const {
  return kConstantArgs.getPending(*this);
}

void MethodRef::Impl::BuilderImpl::doSetUseConstantArgs(bool value) {
  kUseConstantArgs.setPending(*this, value);
}

bool MethodRef::Impl::BuilderImpl::getUseConstantArgs() const {
  return kUseConstantArgs.getPending(*this, false);
}

void MethodRef::Impl::BuilderImpl::doSetStatic(bool value) { kStatic.setPending(*this, value); }

bool MethodRef::Impl::BuilderImpl::getStatic() const { return kStatic.getPending(*this, false); }

void MethodRef::Impl::BuilderImpl::doSetDynamicArgCount(std::uint32_t value) {
  kDynamicArgCount.setPending(*this, value);
}

std::uint32_t MethodRef::Impl::BuilderImpl::getDynamicArgCount() const {
  return kDynamicArgCount.getPending(*this, 0U);
}

MethodRef::Builder::Builder() = default;

MethodRef::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {}

const query::AttributeOf<MethodRef, bool>& MethodRef::useConstantArgs() {
  return query::staticConstrainable<query::AttributeOf<MethodRef, bool>,
      Meta::at<Meta::kMethodRef_UseConstantArgs>>();
}

const query::AttributeOf<MethodRef, bool>& MethodRef::static_() {
  return query::staticConstrainable<query::AttributeOf<MethodRef, bool>,
      Meta::at<Meta::kMethodRef_Static>>();
}

const query::AttributeOf<MethodRef, std::uint32_t>& MethodRef::dynamicArgCount() {
  return query::staticConstrainable<query::AttributeOf<MethodRef, std::uint32_t>,
      Meta::at<Meta::kMethodRef_DynamicArgCount>>();
}

MethodRef::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : kd::zero::ModelElement::Constrainables(query, type, mode),
    useConstantArgs(query::InstanceAttachment(*this), Meta::at<Meta::kMethodRef_UseConstantArgs>()),
    static_(query::InstanceAttachment(*this), Meta::at<Meta::kMethodRef_Static>()),
    dynamicArgCount(query::InstanceAttachment(*this),
    Meta::at<Meta::kMethodRef_DynamicArgCount>()) {}

MethodRef::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::schema
