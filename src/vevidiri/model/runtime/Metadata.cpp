// Generated from metamodel/runtime.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/runtime/Metadata.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"
#include "vevidiri_form/meta/MetaPackageVevidiri_form_datamodel.h"

namespace vevidiri::internal::config::runtime {

namespace query = kd::zero::query;

constinit const members::Key Metadata::Impl::kProperty(Meta::at<Meta::kMetadata_Property>, 5,
    members::field<&Impl::m_property>, members::Key::via<Impl, &Impl::setProperty>);
constinit const members::HostArray Metadata::Impl::kValue(Meta::at<Meta::kMetadata_Value>, 6,
    members::field<&Impl::m_value>);

constinit const members::Level Metadata::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kMetadata>,
    .super = &dozedoro::internal::form::model::TransportableValue::Impl::kLevel,
    .propertyCount = 6,
    .members = members::list<kProperty, kValue>,
};

const kd::zero::meta::Class& Metadata::metaClass() { return Meta::at<Meta::kMetadata>(); }

Metadata Metadata::create(const kd::zero::Model& model, const kd::zero::Uuid& uuid) {
  return Impl::create<Metadata>(model, uuid);
}

Metadata::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : dozedoro::internal::form::model::TransportableValue::Impl(model, uuid) {}

Metadata::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : dozedoro::internal::form::model::TransportableValue::Impl(builder, uuid) {}

const members::Level& Metadata::Impl::level() const noexcept { return kLevel; }

void Metadata::Impl::setProperty(const std::u16string& value) { kProperty.rekey(*this, value); }

void Metadata::Impl::setValue(const qxArray* value) { kValue.set(*this, value); }

void Metadata::Impl::BuilderImpl::doSetProperty(const std::u16string& value) {
  kProperty.setPending(*this, value);
}

std::u16string Metadata::Impl::BuilderImpl::getProperty() const {
  return kProperty.getPending(*this, {});
}

void Metadata::Impl::BuilderImpl::doSetValue(const qxArray* value) {
  kValue.setPending(*this, value);
}

const qxArray* Metadata::Impl::BuilderImpl::getValue() const { return kValue.getPending(*this); }

Metadata::Builder::Builder() = default;

Metadata::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {}

const query::AttributeOf<Metadata, std::u16string, true>& Metadata::stringValue() {
  return query::staticConstrainable<query::AttributeOf<Metadata, std::u16string, true>,
      MetaPackageVevidiri_form_datamodel::at<
      MetaPackageVevidiri_form_datamodel::kTransportableValue_StringValue>>();
}

const query::AttributeOf<Metadata, std::int32_t, true>& Metadata::intValue() {
  return query::staticConstrainable<query::AttributeOf<Metadata, std::int32_t, true>,
      MetaPackageVevidiri_form_datamodel::at<
      MetaPackageVevidiri_form_datamodel::kTransportableValue_IntValue>>();
}

const query::AttributeOf<Metadata, double, true>& Metadata::doubleValue() {
  return query::staticConstrainable<query::AttributeOf<Metadata, double, true>,
      MetaPackageVevidiri_form_datamodel::at<
      MetaPackageVevidiri_form_datamodel::kTransportableValue_DoubleValue>>();
}

const query::AttributeOf<Metadata, bool, true>& Metadata::booleanValue() {
  return query::staticConstrainable<query::AttributeOf<Metadata, bool, true>,
      MetaPackageVevidiri_form_datamodel::at<
      MetaPackageVevidiri_form_datamodel::kTransportableValue_BooleanValue>>();
}

const query::AttributeOf<Metadata, std::u16string>& Metadata::property() {
  return query::staticConstrainable<query::AttributeOf<Metadata, std::u16string>,
      Meta::at<Meta::kMetadata_Property>>();
}

Metadata::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : dozedoro::internal::form::model::TransportableValue::Constrainables(query, type, mode),
    property(query::InstanceAttachment(*this), Meta::at<Meta::kMetadata_Property>()) {}

Metadata::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::runtime
