// Generated from metamodel/ext.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Attribute.h"
#include "vevidiri/members/Children.h"
#include "vevidiri/members/Element.h"
#include "vevidiri/members/Key.h"

namespace vevidiri::internal::ext {

class ConfigEntry;

/// A named set of saved parameter values.
class FUNDIX_EXPORT ConfigProfile : public kd::zero::ModelElement {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<ConfigProfile>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static ConfigProfile create(const kd::zero::Model& model, const kd::zero::Uuid& uuid = {});

  ConfigProfile() = default;
  explicit ConfigProfile(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The identifier under which the store knows it.
  const std::u16string& getId() const;
  void setId(const std::u16string& value) const;

  /// The name shown to a user.
  const std::u16string& getName() const;
  void setName(const std::u16string& value) const;

  /// A short explanation for a user.
  const std::u16string& getDescription() const;
  void setDescription(const std::u16string& value) const;

  /// The identifier of the perspective that it belongs to.
  const std::u16string& getPerspectiveId() const;
  void setPerspectiveId(const std::u16string& value) const;

  /// The saved values by parameter key.
  bool hasValues() const;
  const kd::zero::ElementMap<std::u16string, ConfigEntry>& getValues() const;
  kd::zero::ElementMap<std::u16string, ConfigEntry>& getValuesMutable() const;
  ConfigEntry createIntoValues(members::BuilderWrapper<ConfigEntry> child,
      const kd::zero::Uuid& uuid = {}) const;

  static const kd::zero::query::AttributeOf<ConfigProfile, std::u16string>& id();
  static const kd::zero::query::AttributeOf<ConfigProfile, std::u16string>& name();
  static const kd::zero::query::AttributeOf<ConfigProfile, std::u16string>& description();
  static const kd::zero::query::AttributeOf<ConfigProfile, std::u16string>& perspectiveId();
  static const kd::zero::query::RelationOf<ConfigProfile, ConfigEntry>& values();
};

class FUNDIX_EXPORT ConfigProfile::Impl : public members::Element {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  ConfigProfile This() const noexcept { return ConfigProfile(const_cast<Impl*>(this)); }

  const std::u16string& getId() const { return m_id; }
  void setId(const std::u16string& value);

  const std::u16string& getName() const { return m_name; }
  void setName(const std::u16string& value);

  const std::u16string& getDescription() const { return m_description; }
  void setDescription(const std::u16string& value);

  const std::u16string& getPerspectiveId() const { return m_perspectiveId; }
  void setPerspectiveId(const std::u16string& value);

  bool hasValues() const { return !m_values.empty(); }
  const kd::zero::ElementMap<std::u16string, ConfigEntry>& getValues() const;
  kd::zero::ElementMap<std::u16string, ConfigEntry>& getValuesMutable();
  ConfigEntry createIntoValues(members::BuilderWrapper<ConfigEntry> child,
      const kd::zero::Uuid& uuid);

 protected:
  static const members::Key kId;
  static const members::Attribute<std::u16string> kName;
  static const members::Attribute<std::u16string> kDescription;
  static const members::Attribute<std::u16string> kPerspectiveId;
  static const members::Children kValues;

 private:
  std::u16string m_id;
  std::u16string m_name;
  std::u16string m_description;
  std::u16string m_perspectiveId;
  kd::zero::ElementMap<std::u16string, ConfigEntry> m_values;
};

class FUNDIX_EXPORT ConfigProfile::Impl::BuilderImpl : public members::Element::BuilderImpl {
 public:
  using members::Element::BuilderImpl::BuilderImpl;

  void doSetId(const std::u16string& value);
  std::u16string getId() const;

  void doSetName(const std::u16string& value);
  std::u16string getName() const;

  void doSetDescription(const std::u16string& value);
  std::u16string getDescription() const;

  void doSetPerspectiveId(const std::u16string& value);
  std::u16string getPerspectiveId() const;

  void doAddValues(std::unique_ptr<kd::zero::ModelElement::Builder> child);
  void doClearValues();
};

template <class Self, class Levels>
class FUNDIX_EXPORT ConfigProfile::Impl::BuilderBase
    : public members::Element::BuilderBase<Self, Levels> {
  using Base = members::Element::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& setId(const std::u16string& value) {
    this->doSetId(value);
    return this->mark(kId);
  }
  Self& setName(const std::u16string& value) {
    this->doSetName(value);
    return this->mark(kName);
  }
  Self& setDescription(const std::u16string& value) {
    this->doSetDescription(value);
    return this->mark(kDescription);
  }
  Self& setPerspectiveId(const std::u16string& value) {
    this->doSetPerspectiveId(value);
    return this->mark(kPerspectiveId);
  }
  Self& addValues(members::BuilderWrapper<ConfigEntry> child) {
    this->doAddValues(child->clone());
    return this->mark(kValues);
  }
};

class FUNDIX_EXPORT ConfigProfile::Builder final : public members::ConcreteBuilder<ConfigProfile> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT ConfigProfile::Constrainables : public kd::zero::ModelElement::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceAttribute<std::u16string> id;
  kd::zero::query::InstanceAttribute<std::u16string> name;
  kd::zero::query::InstanceAttribute<std::u16string> description;
  kd::zero::query::InstanceAttribute<std::u16string> perspectiveId;
  kd::zero::query::InstanceRelation<ConfigEntry> values;
};

inline ConfigProfile::ConfigProfile(Impl* impl) noexcept : kd::zero::ModelElement(impl) {}

inline auto ConfigProfile::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto ConfigProfile::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline const std::u16string& ConfigProfile::getId() const { return (*this)->getId(); }

inline void ConfigProfile::setId(const std::u16string& value) const { (*this)->setId(value); }

inline const std::u16string& ConfigProfile::getName() const { return (*this)->getName(); }

inline void ConfigProfile::setName(const std::u16string& value) const { (*this)->setName(value); }

inline const std::u16string& ConfigProfile::getDescription() const {
  return (*this)->getDescription();
}

inline void ConfigProfile::setDescription(const std::u16string& value) const {
  (*this)->setDescription(value);
}

inline const std::u16string& ConfigProfile::getPerspectiveId() const {
  return (*this)->getPerspectiveId();
}

inline void ConfigProfile::setPerspectiveId(const std::u16string& value) const {
  (*this)->setPerspectiveId(value);
}

inline bool ConfigProfile::hasValues() const { return (*this)->hasValues(); }

inline const kd::zero::ElementMap<std::u16string, ConfigEntry>& ConfigProfile::getValues() const {
  return (*this)->getValues();
}

inline kd::zero::ElementMap<std::u16string, ConfigEntry>& ConfigProfile::getValuesMutable() const {
  return (*this)->getValuesMutable();
}

}  // namespace vevidiri::internal::ext
