// Generated from metamodel/ext.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Attribute.h"
#include "vevidiri/members/Children.h"
#include "vevidiri/members/Element.h"
#include "vevidiri/members/Reference.h"

namespace vevidiri::internal::ext {

class ConfigProfile;

/// The root of a store of saved profiles.
class FUNDIX_EXPORT ConfigStore : public kd::zero::ModelElement {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<ConfigStore>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static ConfigStore create(const kd::zero::Model& model, const kd::zero::Uuid& uuid = {});

  ConfigStore() = default;
  explicit ConfigStore(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The profiles by identifier.
  bool hasProfiles() const;
  const kd::zero::ElementMap<std::u16string, ConfigProfile>& getProfiles() const;
  kd::zero::ElementMap<std::u16string, ConfigProfile>& getProfilesMutable() const;
  ConfigProfile createIntoProfiles(members::BuilderWrapper<ConfigProfile> child,
      const kd::zero::Uuid& uuid = {}) const;

  /// The profile in use.
  bool hasActiveProfile() const;
  ConfigProfile getActiveProfile() const;
  void setActiveProfile(const ConfigProfile& value) const;

  /// The store's version.
  std::uint64_t getVersion() const;
  void setVersion(std::uint64_t value) const;

  static const kd::zero::query::AttributeOf<ConfigStore, std::uint64_t>& version();
  static const kd::zero::query::RelationOf<ConfigStore, ConfigProfile>& activeProfile();
  static const kd::zero::query::RelationOf<ConfigStore, ConfigProfile>& profiles();
};

class FUNDIX_EXPORT ConfigStore::Impl : public members::Element {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  ConfigStore This() const noexcept { return ConfigStore(const_cast<Impl*>(this)); }

  bool hasProfiles() const { return !m_profiles.empty(); }
  const kd::zero::ElementMap<std::u16string, ConfigProfile>& getProfiles() const;
  kd::zero::ElementMap<std::u16string, ConfigProfile>& getProfilesMutable();
  ConfigProfile createIntoProfiles(members::BuilderWrapper<ConfigProfile> child,
      const kd::zero::Uuid& uuid);

  bool hasActiveProfile() const { return static_cast<bool>(m_activeProfile); }
  ConfigProfile getActiveProfile() const;
  void setActiveProfile(const ConfigProfile& value);
  void basicSetActiveProfile(const ConfigProfile& value);

  std::uint64_t getVersion() const { return m_version; }
  void setVersion(std::uint64_t value);

 protected:
  static const members::Children kProfiles;
  static const members::Reference kActiveProfile;
  static const members::Attribute<std::uint64_t> kVersion;

 private:
  kd::zero::ElementMap<std::u16string, ConfigProfile> m_profiles;
  kd::zero::ModelElement m_activeProfile;
  std::uint64_t m_version = 0U;
};

class FUNDIX_EXPORT ConfigStore::Impl::BuilderImpl : public members::Element::BuilderImpl {
 public:
  using members::Element::BuilderImpl::BuilderImpl;

  void doAddProfiles(std::unique_ptr<kd::zero::ModelElement::Builder> child);
  void doClearProfiles();

  void doSetActiveProfile(const ConfigProfile& value);

  void doSetVersion(std::uint64_t value);
  std::uint64_t getVersion() const;
};

template <class Self, class Levels>
class FUNDIX_EXPORT ConfigStore::Impl::BuilderBase
    : public members::Element::BuilderBase<Self, Levels> {
  using Base = members::Element::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& addProfiles(members::BuilderWrapper<ConfigProfile> child) {
    this->doAddProfiles(child->clone());
    return this->mark(kProfiles);
  }
  Self& setActiveProfile(const ConfigProfile& value) {
    this->doSetActiveProfile(value);
    return this->mark(kActiveProfile);
  }
  Self& setVersion(std::uint64_t value) {
    this->doSetVersion(value);
    return this->mark(kVersion);
  }
};

class FUNDIX_EXPORT ConfigStore::Builder final : public members::ConcreteBuilder<ConfigStore> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT ConfigStore::Constrainables : public kd::zero::ModelElement::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceAttribute<std::uint64_t> version;
  kd::zero::query::InstanceRelation<ConfigProfile> activeProfile;
  kd::zero::query::InstanceRelation<ConfigProfile> profiles;
};

inline ConfigStore::ConfigStore(Impl* impl) noexcept : kd::zero::ModelElement(impl) {}

inline auto ConfigStore::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto ConfigStore::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline bool ConfigStore::hasProfiles() const { return (*this)->hasProfiles(); }

inline const kd::zero::ElementMap<std::u16string, ConfigProfile>& ConfigStore::getProfiles() const {
  return (*this)->getProfiles();
}

inline kd::zero::ElementMap<std::u16string, ConfigProfile>&
    ConfigStore::getProfilesMutable() const {
  return (*this)->getProfilesMutable();
}

inline bool ConfigStore::hasActiveProfile() const { return (*this)->hasActiveProfile(); }

inline void ConfigStore::setActiveProfile(const ConfigProfile& value) const {
  (*this)->setActiveProfile(value);
}

inline std::uint64_t ConfigStore::getVersion() const { return (*this)->getVersion(); }

inline void ConfigStore::setVersion(std::uint64_t value) const { (*this)->setVersion(value); }

}  // namespace vevidiri::internal::ext
