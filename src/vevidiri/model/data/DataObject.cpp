// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/data/DataObject.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::data {

namespace query = kd::zero::query;

constinit const members::Attribute<bool>
    DataObject::Impl::kEnabled(Meta::at<Meta::kDataObject_Enabled>, 1,
    members::field<&Impl::m_enabled>);
constinit const members::Attribute<bool>
    DataObject::Impl::kVisible(Meta::at<Meta::kDataObject_Visible>, 2,
    members::field<&Impl::m_visible>);

constinit const members::Level DataObject::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kDataObject>,
    .super = nullptr,
    .propertyCount = 2,
    .members = members::list<kEnabled, kVisible>,
};

const kd::zero::meta::Class& DataObject::metaClass() { return Meta::at<Meta::kDataObject>(); }

DataObject DataObject::create(const kd::zero::Model& model, const kd::zero::Uuid& uuid) {
  return Impl::create<DataObject>(model, uuid);
}

DataObject::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : members::Element(model, uuid) {}

DataObject::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : members::Element(builder, uuid) {}

const members::Level& DataObject::Impl::level() const noexcept { return kLevel; }

void DataObject::Impl::setEnabled(bool value) { kEnabled.set(*this, value); }

void DataObject::Impl::setVisible(bool value) { kVisible.set(*this, value); }

void DataObject::Impl::BuilderImpl::doSetEnabled(bool value) { kEnabled.setPending(*this, value); }

bool DataObject::Impl::BuilderImpl::getEnabled() const { return kEnabled.getPending(*this, true); }

void DataObject::Impl::BuilderImpl::doSetVisible(bool value) { kVisible.setPending(*this, value); }

bool DataObject::Impl::BuilderImpl::getVisible() const { return kVisible.getPending(*this, true); }

DataObject::Builder::Builder() = default;

DataObject::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {}

const query::AttributeOf<DataObject, bool>& DataObject::enabled() {
  return query::staticConstrainable<query::AttributeOf<DataObject, bool>,
      Meta::at<Meta::kDataObject_Enabled>>();
}

const query::AttributeOf<DataObject, bool>& DataObject::visible() {
  return query::staticConstrainable<query::AttributeOf<DataObject, bool>,
      Meta::at<Meta::kDataObject_Visible>>();
}

DataObject::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : kd::zero::ModelElement::Constrainables(query, type, mode),
    enabled(query::InstanceAttachment(*this), Meta::at<Meta::kDataObject_Enabled>()),
    visible(query::InstanceAttachment(*this), Meta::at<Meta::kDataObject_Visible>()) {}

DataObject::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::data
