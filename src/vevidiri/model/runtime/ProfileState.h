// Generated from metamodel/runtime.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Attribute.h"
#include "vevidiri/members/Reference.h"
#include "vevidiri/model/runtime/GenericUserVisibleState.h"

namespace vevidiri::internal::ext {
class ConfigProfile;
}  // namespace vevidiri::internal::ext

namespace vevidiri::internal::config::runtime {

/// The state of one saved profile.
class FUNDIX_EXPORT ProfileState : public GenericUserVisibleState {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<ProfileState>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static ProfileState create(const kd::zero::Model& model, const kd::zero::Uuid& uuid = {});

  ProfileState() = default;
  explicit ProfileState(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The profile in the store.
  bool hasProfile() const;
  ext::ConfigProfile getProfile() const;
  void setProfile(const ext::ConfigProfile& value) const;

  /// Whether it is the profile in use.
  bool getIsActive() const;
  void setIsActive(bool value) const;

  /// Whether it is the one to start with.
  bool getIsDefault() const;
  void setIsDefault(bool value) const;

  static const kd::zero::query::AttributeOf<ProfileState, bool>& enabled();
  static const kd::zero::query::AttributeOf<ProfileState, bool>& visible();
  static const kd::zero::query::AttributeOf<ProfileState, std::u16string>& id();
  static const kd::zero::query::AttributeOf<ProfileState, bool>& isActive();
  static const kd::zero::query::AttributeOf<ProfileState, bool>& isDefault();
  static const kd::zero::query::RelationOf<ProfileState, ext::ConfigProfile>& profile();
  static const kd::zero::query::RelationOf<ProfileState, Metadata>& metadata();
};

class FUNDIX_EXPORT ProfileState::Impl : public GenericUserVisibleState::Impl {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  ProfileState This() const noexcept { return ProfileState(const_cast<Impl*>(this)); }
  void setId(const std::u16string& value) override;

  bool hasProfile() const { return static_cast<bool>(m_profile); }
  ext::ConfigProfile getProfile() const;
  void setProfile(const ext::ConfigProfile& value);
  void basicSetProfile(const ext::ConfigProfile& value);

  bool getIsActive() const { return m_isActive; }
  void setIsActive(bool value);

  bool getIsDefault() const { return m_isDefault; }
  void setIsDefault(bool value);

 protected:
  static const members::Reference kProfile;
  static const members::Attribute<bool> kIsActive;
  static const members::Attribute<bool> kIsDefault;

 private:
  kd::zero::ModelElement m_profile;
  bool m_isActive = false;
  bool m_isDefault = false;
};

class FUNDIX_EXPORT ProfileState::Impl::BuilderImpl
    : public GenericUserVisibleState::Impl::BuilderImpl {
 public:
  using GenericUserVisibleState::Impl::BuilderImpl::BuilderImpl;

  void doSetProfile(const ext::ConfigProfile& value);

  void doSetIsActive(bool value);
  bool getIsActive() const;

  void doSetIsDefault(bool value);
  bool getIsDefault() const;
};

template <class Self, class Levels>
class FUNDIX_EXPORT ProfileState::Impl::BuilderBase
    : public GenericUserVisibleState::Impl::BuilderBase<Self, Levels> {
  using Base = GenericUserVisibleState::Impl::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& setProfile(const ext::ConfigProfile& value) {
    this->doSetProfile(value);
    return this->mark(kProfile);
  }
  Self& setIsActive(bool value) {
    this->doSetIsActive(value);
    return this->mark(kIsActive);
  }
  Self& setIsDefault(bool value) {
    this->doSetIsDefault(value);
    return this->mark(kIsDefault);
  }
};

class FUNDIX_EXPORT ProfileState::Builder final : public members::ConcreteBuilder<ProfileState> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT ProfileState::Constrainables : public GenericUserVisibleState::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceAttribute<bool> isActive;
  kd::zero::query::InstanceAttribute<bool> isDefault;
  kd::zero::query::InstanceRelation<ext::ConfigProfile> profile;
};

inline ProfileState::ProfileState(Impl* impl) noexcept : GenericUserVisibleState(impl) {}

inline auto ProfileState::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto ProfileState::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline bool ProfileState::hasProfile() const { return (*this)->hasProfile(); }

inline void ProfileState::setProfile(const ext::ConfigProfile& value) const {
  (*this)->setProfile(value);
}

inline bool ProfileState::getIsActive() const { return (*this)->getIsActive(); }

inline void ProfileState::setIsActive(bool value) const { (*this)->setIsActive(value); }

inline bool ProfileState::getIsDefault() const { return (*this)->getIsDefault(); }

inline void ProfileState::setIsDefault(bool value) const { (*this)->setIsDefault(value); }

}  // namespace vevidiri::internal::config::runtime
