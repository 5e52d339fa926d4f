// Generated from metamodel/ext.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/ext/ConfigProfile.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"
#include "vevidiri/model/ext/ConfigEntry.h"

namespace vevidiri::internal::ext {

namespace query = kd::zero::query;

constinit const members::Key ConfigProfile::Impl::kId(Meta::at<Meta::kConfigProfile_Id>, 1,
    members::field<&Impl::m_id>, members::Key::via<Impl, &Impl::setId>);
constinit const members::Attribute<std::u16string>
    ConfigProfile::Impl::kName(Meta::at<Meta::kConfigProfile_Name>, 2,
    members::field<&Impl::m_name>);
constinit const members::Attribute<std::u16string>
    ConfigProfile::Impl::kDescription(Meta::at<Meta::kConfigProfile_Description>, 3,
    members::field<&Impl::m_description>);
constinit const members::Attribute<std::u16string>
    ConfigProfile::Impl::kPerspectiveId(Meta::at<Meta::kConfigProfile_PerspectiveId>, 4,
    members::field<&Impl::m_perspectiveId>);
constinit const members::Children ConfigProfile::Impl::kValues(
    Meta::at<Meta::kConfigProfile_Values>, 5, members::field<&Impl::m_values>);

constinit const members::Level ConfigProfile::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kConfigProfile>,
    .super = nullptr,
    .propertyCount = 5,
    .members = members::list<kId, kName, kDescription, kPerspectiveId, kValues>,
};

const kd::zero::meta::Class& ConfigProfile::metaClass() { return Meta::at<Meta::kConfigProfile>(); }

ConfigProfile ConfigProfile::create(const kd::zero::Model& model, const kd::zero::Uuid& uuid) {
  return Impl::create<ConfigProfile>(model, uuid);
}

ConfigEntry ConfigProfile::createIntoValues(members::BuilderWrapper<ConfigEntry> child,
    const kd::zero::Uuid& uuid) const {
  return (*this)->createIntoValues(child, uuid);
}

ConfigProfile::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : members::Element(model, uuid),
    m_values(kValues.makeMap<ConfigEntry, &ConfigEntry::Impl::getKey>(this)) {}

ConfigProfile::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : members::Element(builder, uuid),
    m_values(kValues.makeMap<ConfigEntry, &ConfigEntry::Impl::getKey>(this)) {}

const members::Level& ConfigProfile::Impl::level() const noexcept { return kLevel; }

void ConfigProfile::Impl::setId(const std::u16string& value) { kId.rekey(*this, value); }

void ConfigProfile::Impl::setName(const std::u16string& value) { kName.set(*this, value); }

void ConfigProfile::Impl::setDescription(const std::u16string& value) {
  kDescription.set(*this, value);
}

void ConfigProfile::Impl::setPerspectiveId(const std::u16string& value) {
  kPerspectiveId.set(*this, value);
}

const kd::zero::ElementMap<std::u16string, ConfigEntry>& ConfigProfile::Impl::getValues() const {
  return kValues.access(*this, m_values);
}

kd::zero::ElementMap<std::u16string, ConfigEntry>& ConfigProfile::Impl::getValuesMutable() {
  return kValues.access(*this, m_values);
}

ConfigEntry ConfigProfile::Impl::createIntoValues(members::BuilderWrapper<ConfigEntry> child,
    const kd::zero::Uuid& uuid) {
  return kValues.createInto(*this, child, uuid);
}

void ConfigProfile::Impl::BuilderImpl::doSetId(const std::u16string& value) {
  kId.setPending(*this, value);
}

std::u16string ConfigProfile::Impl::BuilderImpl::getId() const { return kId.getPending(*this, {}); }

void ConfigProfile::Impl::BuilderImpl::doSetName(const std::u16string& value) {
  kName.setPending(*this, value);
}

std::u16string ConfigProfile::Impl::BuilderImpl::getName() const {
  return kName.getPending(*this, {});
}

void ConfigProfile::Impl::BuilderImpl::doSetDescription(const std::u16string& value) {
  kDescription.setPending(*this, value);
}

std::u16string ConfigProfile::Impl::BuilderImpl::getDescription() const {
  return kDescription.getPending(*this, {});
}

void ConfigProfile::Impl::BuilderImpl::doSetPerspectiveId(const std::u16string& value) {
  kPerspectiveId.setPending(*this, value);
}

std::u16string ConfigProfile::Impl::BuilderImpl::getPerspectiveId() const {
  return kPerspectiveId.getPending(*this, {});
}

void ConfigProfile::Impl::BuilderImpl::doAddValues(
    std::unique_ptr<kd::zero::ModelElement::Builder> child) {
  kValues.addPending(*this, std::move(child));
}

void ConfigProfile::Impl::BuilderImpl::doClearValues() { kValues.clearPending(*this); }

ConfigProfile::Builder::Builder() = default;

ConfigProfile::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {}

const query::AttributeOf<ConfigProfile, std::u16string>& ConfigProfile::id() {
  return query::staticConstrainable<query::AttributeOf<ConfigProfile, std::u16string>,
      Meta::at<Meta::kConfigProfile_Id>>();
}

const query::AttributeOf<ConfigProfile, std::u16string>& ConfigProfile::name() {
  return query::staticConstrainable<query::AttributeOf<ConfigProfile, std::u16string>,
      Meta::at<Meta::kConfigProfile_Name>>();
}

const query::AttributeOf<ConfigProfile, std::u16string>& ConfigProfile::description() {
  return query::staticConstrainable<query::AttributeOf<ConfigProfile, std::u16string>,
      Meta::at<Meta::kConfigProfile_Description>>();
}

const query::AttributeOf<ConfigProfile, std::u16string>& ConfigProfile::perspectiveId() {
  return query::staticConstrainable<query::AttributeOf<ConfigProfile, std::u16string>,
      Meta::at<Meta::kConfigProfile_PerspectiveId>>();
}

const query::RelationOf<ConfigProfile, ConfigEntry>& ConfigProfile::values() {
  return query::staticConstrainable<query::RelationOf<ConfigProfile, ConfigEntry>,
      Meta::at<Meta::kConfigProfile_Values>>();
}

ConfigProfile::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : kd::zero::ModelElement::Constrainables(query, type, mode),
    id(query::InstanceAttachment(*this), Meta::at<Meta::kConfigProfile_Id>()),
    name(query::InstanceAttachment(*this), Meta::at<Meta::kConfigProfile_Name>()),
    description(query::InstanceAttachment(*this), Meta::at<Meta::kConfigProfile_Description>()),
    perspectiveId(query::InstanceAttachment(*this), Meta::at<Meta::kConfigProfile_PerspectiveId>()),
    values(query::InstanceAttachment(*this), Meta::at<Meta::kConfigProfile_Values>()) {}

ConfigProfile::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::ext
