// Generated from metamodel/ext.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/ext/ConfigEntry.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"
#include "vevidiri/model/data/ParamData.h"

namespace vevidiri::internal::ext {

namespace query = kd::zero::query;

constinit const members::Key ConfigEntry::Impl::kKey(Meta::at<Meta::kConfigEntry_Key>, 1,
    members::field<&Impl::m_key>, members::Key::via<Impl, &Impl::setKey>);
constinit const members::Containment ConfigEntry::Impl::kData(Meta::at<Meta::kConfigEntry_Data>, 2,
    members::field<&Impl::m_data>);

constinit const members::Level ConfigEntry::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kConfigEntry>,
    .super = nullptr,
    .propertyCount = 2,
    .members = members::list<kKey, kData>,
};

const kd::zero::meta::Class& ConfigEntry::metaClass() { return Meta::at<Meta::kConfigEntry>(); }

ConfigEntry ConfigEntry::create(const kd::zero::Model& model, const kd::zero::Uuid& uuid) {
  return Impl::create<ConfigEntry>(model, uuid);
}

config::data::ParamData ConfigEntry::getData() const { return (*this)->getData(); }

config::data::ParamData ConfigEntry::createIntoData(
    members::BuilderWrapper<config::data::ParamData> child, const kd::zero::Uuid& uuid) const {
  return (*this)->createIntoData(child, uuid);
}

ConfigEntry::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : members::Element(model, uuid) {}

ConfigEntry::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : members::Element(builder, uuid) {}

const members::Level& ConfigEntry::Impl::level() const noexcept { return kLevel; }

void ConfigEntry::Impl::setKey(const std::u16string& value) { kKey.rekey(*this, value); }

config::data::ParamData ConfigEntry::Impl::getData() const {
  return kData.get<config::data::ParamData>(*this);
}

void ConfigEntry::Impl::setData(const config::data::ParamData& value) { kData.set(*this, value); }

void ConfigEntry::Impl::basicSetData(const config::data::ParamData& value) {
  kData.basicSet(*this, value);
}

config::data::ParamData ConfigEntry::Impl::createIntoData(
    members::BuilderWrapper<config::data::ParamData> child, const kd::zero::Uuid& uuid) {
  return kData.createInto(*this, child, uuid);
}

void ConfigEntry::Impl::BuilderImpl::doSetKey(const std::u16string& value) {
  kKey.setPending(*this, value);
}

std::u16string ConfigEntry::Impl::BuilderImpl::getKey() const { return kKey.getPending(*this, {}); }

void ConfigEntry::Impl::BuilderImpl::doSetData(
    std::unique_ptr<kd::zero::ModelElement::Builder> child) {
  kData.setPending(*this, std::move(child));
}

config::data::ParamData ConfigEntry::Impl::BuilderImpl::getData() const {
  return kData.createPending<config::data::ParamData>(*this);
}

ConfigEntry::Builder::Builder() = default;

ConfigEntry::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {}

const query::AttributeOf<ConfigEntry, std::u16string>& ConfigEntry::key() {
  return query::staticConstrainable<query::AttributeOf<ConfigEntry, std::u16string>,
      Meta::at<Meta::kConfigEntry_Key>>();
}

const query::RelationOf<ConfigEntry, config::data::ParamData>& ConfigEntry::data() {
  return query::staticConstrainable<query::RelationOf<ConfigEntry, config::data::ParamData>,
      Meta::at<Meta::kConfigEntry_Data>>();
}

ConfigEntry::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : kd::zero::ModelElement::Constrainables(query, type, mode),
    key(query::InstanceAttachment(*this), Meta::at<Meta::kConfigEntry_Key>()),
    data(query::InstanceAttachment(*this), Meta::at<Meta::kConfigEntry_Data>()) {}

ConfigEntry::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::ext
