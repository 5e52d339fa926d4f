// Generated from metamodel/ext.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/ext/ConfigStore.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"
#include "vevidiri/model/ext/ConfigProfile.h"

namespace vevidiri::internal::ext {

namespace query = kd::zero::query;

constinit const members::Children ConfigStore::Impl::kProfiles(
    Meta::at<Meta::kConfigStore_Profiles>, 1, members::field<&Impl::m_profiles>);
constinit const members::Reference ConfigStore::Impl::kActiveProfile(
    Meta::at<Meta::kConfigStore_ActiveProfile>, 2, members::field<&Impl::m_activeProfile>);
constinit const members::Attribute<std::uint64_t>
    ConfigStore::Impl::kVersion(Meta::at<Meta::kConfigStore_Version>, 3,
    members::field<&Impl::m_version>);

constinit const members::Level ConfigStore::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kConfigStore>,
    .super = nullptr,
    .propertyCount = 3,
    .members = members::list<kProfiles, kActiveProfile, kVersion>,
};

const kd::zero::meta::Class& ConfigStore::metaClass() { return Meta::at<Meta::kConfigStore>(); }

ConfigStore ConfigStore::create(const kd::zero::Model& model, const kd::zero::Uuid& uuid) {
  return Impl::create<ConfigStore>(model, uuid);
}

ConfigProfile ConfigStore::createIntoProfiles(members::BuilderWrapper<ConfigProfile> child,
    const kd::zero::Uuid& uuid) const {
  return (*this)->createIntoProfiles(child, uuid);
}

ConfigProfile ConfigStore::getActiveProfile() const { return (*this)->getActiveProfile(); }

ConfigStore::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : members::Element(model, uuid),
    m_profiles(kProfiles.makeMap<ConfigProfile, &ConfigProfile::Impl::getId>(this)) {}

ConfigStore::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : members::Element(builder, uuid),
    m_profiles(kProfiles.makeMap<ConfigProfile, &ConfigProfile::Impl::getId>(this)) {}

const members::Level& ConfigStore::Impl::level() const noexcept { return kLevel; }

const kd::zero::ElementMap<std::u16string, ConfigProfile>& ConfigStore::Impl::getProfiles() const {
  return kProfiles.access(*this, m_profiles);
}

kd::zero::ElementMap<std::u16string, ConfigProfile>& ConfigStore::Impl::getProfilesMutable() {
  return kProfiles.access(*this, m_profiles);
}

ConfigProfile ConfigStore::Impl::createIntoProfiles(members::BuilderWrapper<ConfigProfile> child,
    const kd::zero::Uuid& uuid) {
  return kProfiles.createInto(*this, child, uuid);
}

ConfigProfile ConfigStore::Impl::getActiveProfile() const {
  return kActiveProfile.get<ConfigProfile>(*this);
}

void ConfigStore::Impl::setActiveProfile(const ConfigProfile& value) {
  kActiveProfile.set(*this, value);
}

void ConfigStore::Impl::basicSetActiveProfile(const ConfigProfile& value) {
  kActiveProfile.basicSet(*this, value);
}

void ConfigStore::Impl::setVersion(std::uint64_t value) { kVersion.set(*this, value); }

void ConfigStore::Impl::BuilderImpl::doAddProfiles(
    std::unique_ptr<kd::zero::ModelElement::Builder> child) {
  kProfiles.addPending(*this, std::move(child));
}

void ConfigStore::Impl::BuilderImpl::doClearProfiles() { kProfiles.clearPending(*this); }

void ConfigStore::Impl::BuilderImpl::doSetActiveProfile(const ConfigProfile& value) {
  kActiveProfile.setPending(*this, value);
}

void ConfigStore::Impl::BuilderImpl::doSetVersion(std::uint64_t value) {
  kVersion.setPending(*this, value);
}

std::uint64_t ConfigStore::Impl::BuilderImpl::getVersion() const {
  return kVersion.getPending(*this, 0U);
}

ConfigStore::Builder::Builder() = default;

ConfigStore::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {}

const query::AttributeOf<ConfigStore, std::uint64_t>& ConfigStore::version() {
  return query::staticConstrainable<query::AttributeOf<ConfigStore, std::uint64_t>,
      Meta::at<Meta::kConfigStore_Version>>();
}

const query::RelationOf<ConfigStore, ConfigProfile>& ConfigStore::activeProfile() {
  return query::staticConstrainable<query::RelationOf<ConfigStore, ConfigProfile>,
      Meta::at<Meta::kConfigStore_ActiveProfile>>();
}

const query::RelationOf<ConfigStore, ConfigProfile>& ConfigStore::profiles() {
  return query::staticConstrainable<query::RelationOf<ConfigStore, ConfigProfile>,
      Meta::at<Meta::kConfigStore_Profiles>>();
}

ConfigStore::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : kd::zero::ModelElement::Constrainables(query, type, mode),
    version(query::InstanceAttachment(*this), Meta::at<Meta::kConfigStore_Version>()),
    activeProfile(query::InstanceAttachment(*this), Meta::at<Meta::kConfigStore_ActiveProfile>()),
    profiles(query::InstanceAttachment(*this), Meta::at<Meta::kConfigStore_Profiles>()) {}

ConfigStore::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::ext
