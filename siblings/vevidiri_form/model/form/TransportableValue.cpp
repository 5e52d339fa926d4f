// Generated from metamodel/siblings/form.yaml by scripts/generate. Do not edit.
#include "vevidiri_form/model/form/TransportableValue.h"

#include "vevidiri_form/meta/MetaPackageVevidiri_form_datamodel.h"

namespace dozedoro::internal::form::model {

namespace query = kd::zero::query;

constinit const members::Attribute<zqboost::optional<std::u16string>>
    TransportableValue::Impl::kStringValue(Meta::at<Meta::kTransportableValue_StringValue>, 1,
    members::field<&Impl::m_stringValue>);
constinit const members::Attribute<zqboost::optional<std::int32_t>>
    TransportableValue::Impl::kIntValue(Meta::at<Meta::kTransportableValue_IntValue>, 2,
    members::field<&Impl::m_intValue>);
constinit const members::Attribute<zqboost::optional<double>>
    TransportableValue::Impl::kDoubleValue(Meta::at<Meta::kTransportableValue_DoubleValue>, 3,
    members::field<&Impl::m_doubleValue>);
constinit const members::Attribute<zqboost::optional<bool>>
    TransportableValue::Impl::kBooleanValue(Meta::at<Meta::kTransportableValue_BooleanValue>, 4,
    members::field<&Impl::m_booleanValue>);

constinit const members::Level TransportableValue::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kTransportableValue>,
    .super = nullptr,
    .propertyCount = 4,
    .members = members::list<kStringValue, kIntValue, kDoubleValue, kBooleanValue>,
};

const kd::zero::meta::Class& TransportableValue::metaClass() {
  return Meta::at<Meta::kTransportableValue>();
}

TransportableValue TransportableValue::create(const kd::zero::Model& model,
    const kd::zero::Uuid& uuid) {
  return Impl::create<TransportableValue>(model, uuid);
}

TransportableValue::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : members::Element(model, uuid) {}

TransportableValue::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : members::Element(builder, uuid) {}

const members::Level& TransportableValue::Impl::level() const noexcept { return kLevel; }

void TransportableValue::Impl::setStringValue(const zqboost::optional<std::u16string>& value) {
  kStringValue.set(*this, value);
}

void TransportableValue::Impl::setIntValue(const zqboost::optional<std::int32_t>& value) {
  kIntValue.set(*this, value);
}

void TransportableValue::Impl::setDoubleValue(const zqboost::optional<double>& value) {
  kDoubleValue.set(*this, value);
}

void TransportableValue::Impl::setBooleanValue(const zqboost::optional<bool>& value) {
  kBooleanValue.set(*this, value);
}

void TransportableValue::Impl::BuilderImpl::doSetStringValue(
    const zqboost::optional<std::u16string>& value) {
  kStringValue.setPending(*this, value);
}

zqboost::optional<std::u16string> TransportableValue::Impl::BuilderImpl::getStringValue() const {
  return kStringValue.getPending(*this, {});
}

void TransportableValue::Impl::BuilderImpl::doSetIntValue(
    const zqboost::optional<std::int32_t>& value) {
  kIntValue.setPending(*this, value);
}

zqboost::optional<std::int32_t> TransportableValue::Impl::BuilderImpl::getIntValue() const {
  return kIntValue.getPending(*this, {});
}

void TransportableValue::Impl::BuilderImpl::doSetDoubleValue(
    const zqboost::optional<double>& value) {
  kDoubleValue.setPending(*this, value);
}

zqboost::optional<double> TransportableValue::Impl::BuilderImpl::getDoubleValue() const {
  return kDoubleValue.getPending(*this, {});
}

void TransportableValue::Impl::BuilderImpl::doSetBooleanValue(
    const zqboost::optional<bool>& value) {
  kBooleanValue.setPending(*this, value);
}

zqboost::optional<bool> TransportableValue::Impl::BuilderImpl::getBooleanValue() const {
  return kBooleanValue.getPending(*this, {});
}

TransportableValue::Builder::Builder() = default;

TransportableValue::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {}

const query::AttributeOf<TransportableValue, std::u16string, true>&
    TransportableValue::stringValue() {
  return query::staticConstrainable<query::AttributeOf<TransportableValue, std::u16string, true>,
      Meta::at<Meta::kTransportableValue_StringValue>>();
}

const query::AttributeOf<TransportableValue, std::int32_t, true>& TransportableValue::intValue() {
  return query::staticConstrainable<query::AttributeOf<TransportableValue, std::int32_t, true>,
      Meta::at<Meta::kTransportableValue_IntValue>>();
}

const query::AttributeOf<TransportableValue, double, true>& TransportableValue::doubleValue() {
  return query::staticConstrainable<query::AttributeOf<TransportableValue, double, true>,
      Meta::at<Meta::kTransportableValue_DoubleValue>>();
}

const query::AttributeOf<TransportableValue, bool, true>& TransportableValue::booleanValue() {
  return query::staticConstrainable<query::AttributeOf<TransportableValue, bool, true>,
      Meta::at<Meta::kTransportableValue_BooleanValue>>();
}

TransportableValue::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : kd::zero::ModelElement::Constrainables(query, type, mode),
    stringValue(query::InstanceAttachment(*this),
    Meta::at<Meta::kTransportableValue_StringValue>()),
    intValue(query::InstanceAttachment(*this), Meta::at<Meta::kTransportableValue_IntValue>()),
    doubleValue(query::InstanceAttachment(*this),
    Meta::at<Meta::kTransportableValue_DoubleValue>()),
    booleanValue(query::InstanceAttachment(*this),
    Meta::at<Meta::kTransportableValue_BooleanValue>()) {}

TransportableValue::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace dozedoro::internal::form::model
