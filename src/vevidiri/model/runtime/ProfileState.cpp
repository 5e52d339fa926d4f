// Generated from metamodel/runtime.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/runtime/ProfileState.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"
#include "vevidiri/model/ext/ConfigProfile.h"

namespace vevidiri::internal::config::runtime {

namespace query = kd::zero::query;

constinit const members::Reference ProfileState::Impl::kProfile(
    Meta::at<Meta::kProfileState_Profile>, 8, members::field<&Impl::m_profile>);
constinit const members::Attribute<bool>
    ProfileState::Impl::kIsActive(Meta::at<Meta::kProfileState_IsActive>, 9,
    members::field<&Impl::m_isActive>);
constinit const members::Attribute<bool>
    ProfileState::Impl::kIsDefault(Meta::at<Meta::kProfileState_IsDefault>, 10,
    members::field<&Impl::m_isDefault>);

constinit const members::Level ProfileState::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kProfileState>,
    .super = &GenericUserVisibleState::Impl::kLevel,
    .propertyCount = 10,
    .members = members::list<kProfile, kIsActive, kIsDefault>,
};

const kd::zero::meta::Class& ProfileState::metaClass() { return Meta::at<Meta::kProfileState>(); }

ProfileState ProfileState::create(const kd::zero::Model& model, const kd::zero::Uuid& uuid) {
  return Impl::create<ProfileState>(model, uuid);
}

ext::ConfigProfile ProfileState::getProfile() const { return (*this)->getProfile(); }

ProfileState::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : GenericUserVisibleState::Impl(model, uuid) {}

ProfileState::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : GenericUserVisibleState::Impl(builder, uuid) {}

const members::Level& ProfileState::Impl::level() const noexcept { return kLevel; }

void ProfileState::Impl::setId(const std::u16string& value) { kId.rekeyInherited(*this, value); }

ext::ConfigProfile ProfileState::Impl::getProfile() const {
  return kProfile.get<ext::ConfigProfile>(*this);
}

void ProfileState::Impl::setProfile(const ext::ConfigProfile& value) { kProfile.set(*this, value); }

void ProfileState::Impl::basicSetProfile(const ext::ConfigProfile& value) {
  kProfile.basicSet(*this, value);
}

void ProfileState::Impl::setIsActive(bool value) { kIsActive.set(*this, value); }

void ProfileState::Impl::setIsDefault(bool value) { kIsDefault.set(*this, value); }

void ProfileState::Impl::BuilderImpl::doSetProfile(const ext::ConfigProfile& value) {
  kProfile.setPending(*this, value);
}

void ProfileState::Impl::BuilderImpl::doSetIsActive(bool value) {
  kIsActive.setPending(*this, value);
}

bool ProfileState::Impl::BuilderImpl::getIsActive() const {
  return kIsActive.getPending(*this, false);
}

void ProfileState::Impl::BuilderImpl::doSetIsDefault(bool value) {
  kIsDefault.setPending(*this, value);
}

bool ProfileState::Impl::BuilderImpl::getIsDefault() const {
  return kIsDefault.getPending(*this, false);
}

ProfileState::Builder::Builder() = default;

ProfileState::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {}

const query::AttributeOf<ProfileState, bool>& ProfileState::enabled() {
  return query::staticConstrainable<query::AttributeOf<ProfileState, bool>,
      Meta::at<Meta::kDataObject_Enabled>>();
}

const query::AttributeOf<ProfileState, bool>& ProfileState::visible() {
  return query::staticConstrainable<query::AttributeOf<ProfileState, bool>,
      Meta::at<Meta::kDataObject_Visible>>();
}

const query::AttributeOf<ProfileState, std::u16string>& ProfileState::id() {
  return query::staticConstrainable<query::AttributeOf<ProfileState, std::u16string>,
      Meta::at<Meta::kGenericUserVisibleState_Id>>();
}

const query::AttributeOf<ProfileState, bool>& ProfileState::isActive() {
  return query::staticConstrainable<query::AttributeOf<ProfileState, bool>,
      Meta::at<Meta::kProfileState_IsActive>>();
}

const query::AttributeOf<ProfileState, bool>& ProfileState::isDefault() {
  return query::staticConstrainable<query::AttributeOf<ProfileState, bool>,
      Meta::at<Meta::kProfileState_IsDefault>>();
}

const query::RelationOf<ProfileState, ext::ConfigProfile>& ProfileState::profile() {
  return query::staticConstrainable<query::RelationOf<ProfileState, ext::ConfigProfile>,
      Meta::at<Meta::kProfileState_Profile>>();
}

const query::RelationOf<ProfileState, Metadata>& ProfileState::metadata() {
  return query::staticConstrainable<query::RelationOf<ProfileState, Metadata>,
      Meta::at<Meta::kGenericUserVisibleState_Metadata>>();
}

ProfileState::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : GenericUserVisibleState::Constrainables(query, type, mode),
    isActive(query::InstanceAttachment(*this), Meta::at<Meta::kProfileState_IsActive>()),
    isDefault(query::InstanceAttachment(*this), Meta::at<Meta::kProfileState_IsDefault>()),
    profile(query::InstanceAttachment(*this), Meta::at<Meta::kProfileState_Profile>()) {}

ProfileState::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::runtime
