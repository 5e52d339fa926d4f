// Generated from metamodel/runtime.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Attribute.h"
#include "vevidiri/members/Children.h"
#include "vevidiri/members/Element.h"
#include "vevidiri/members/Reference.h"

namespace vevidiri::internal::ext {
class ConfigStore;
}  // namespace vevidiri::internal::ext

namespace vevidiri::internal::config::runtime {

class CategoryState;
class MetaMessage;
class ParamState;
class PerspectiveState;
class ProductionState;
class ProfileState;
class TagState;

/// The root of one configuration's state. It owns every other state.
class FUNDIX_EXPORT ConfigurationState : public kd::zero::ModelElement {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<ConfigurationState>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static ConfigurationState create(const kd::zero::Model& model, const kd::zero::Uuid& uuid = {});

  ConfigurationState() = default;
  explicit ConfigurationState(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The parameters by key.
  bool hasParams() const;
  const kd::zero::ElementMap<std::u16string, ParamState>& getParams() const;
  kd::zero::ElementMap<std::u16string, ParamState>& getParamsMutable() const;
  ParamState createIntoParams(members::BuilderWrapper<ParamState> child,
      const kd::zero::Uuid& uuid = {}) const;

  /// The profiles by identifier.
  bool hasProfiles() const;
  const kd::zero::ElementMap<std::u16string, ProfileState>& getProfiles() const;
  kd::zero::ElementMap<std::u16string, ProfileState>& getProfilesMutable() const;
  ProfileState createIntoProfiles(members::BuilderWrapper<ProfileState> child,
      const kd::zero::Uuid& uuid = {}) const;

  /// All categories, nested ones included.
  bool hasCategories() const;
  const kd::zero::ElementSequence<CategoryState>& getCategories() const;
  kd::zero::ElementSequence<CategoryState>& getCategoriesMutable() const;
  CategoryState createIntoCategories(members::BuilderWrapper<CategoryState> child,
      const kd::zero::Uuid& uuid = {}) const;

  /// The tags by identifier.
  bool hasTags() const;
  const kd::zero::ElementMap<std::u16string, TagState>& getTags() const;
  kd::zero::ElementMap<std::u16string, TagState>& getTagsMutable() const;
  TagState createIntoTags(members::BuilderWrapper<TagState> child,
      const kd::zero::Uuid& uuid = {}) const;

  /// The perspectives by identifier.
  bool hasPerspectives() const;
  const kd::zero::ElementMap<std::u16string, PerspectiveState>& getPerspectives() const;
  kd::zero::ElementMap<std::u16string, PerspectiveState>& getPerspectivesMutable() const;
  PerspectiveState createIntoPerspectives(members::BuilderWrapper<PerspectiveState> child,
      const kd::zero::Uuid& uuid = {}) const;

  /// The productions by key.
  bool hasProductions() const;
  const kd::zero::ElementMap<std::u16string, ProductionState>& getProductions() const;
  kd::zero::ElementMap<std::u16string, ProductionState>& getProductionsMutable() const;
  ProductionState createIntoProductions(members::BuilderWrapper<ProductionState> child,
      const kd::zero::Uuid& uuid = {}) const;

  /// Messages about the configuration as a whole.
  bool hasGlobalMessages() const;
  const kd::zero::ElementSequence<MetaMessage>& getGlobalMessages() const;
  kd::zero::ElementSequence<MetaMessage>& getGlobalMessagesMutable() const;
  MetaMessage createIntoGlobalMessages(members::BuilderWrapper<MetaMessage> child,
      const kd::zero::Uuid& uuid = {}) const;

  /// The store of the saved profiles.
  bool hasConfigStore() const;
  ext::ConfigStore getConfigStore() const;
  void setConfigStore(const ext::ConfigStore& value) const;

  /// Whether the state was initialised in advance.
  bool getPreinitialized() const;
  void setPreinitialized(bool value) const;

  static const kd::zero::query::AttributeOf<ConfigurationState, bool>& preinitialized();
  static const kd::zero::query::RelationOf<ConfigurationState, ext::ConfigStore>& configStore();
  static const kd::zero::query::RelationOf<ConfigurationState, ParamState>& params();
  static const kd::zero::query::RelationOf<ConfigurationState, ProfileState>& profiles();
  static const kd::zero::query::RelationOf<ConfigurationState, CategoryState>& categories();
  static const kd::zero::query::RelationOf<ConfigurationState, TagState>& tags();
  static const kd::zero::query::RelationOf<ConfigurationState, PerspectiveState>& perspectives();
  static const kd::zero::query::RelationOf<ConfigurationState, ProductionState>& productions();
  static const kd::zero::query::RelationOf<ConfigurationState, MetaMessage>& globalMessages();
};

class FUNDIX_EXPORT ConfigurationState::Impl : public members::Element {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  ConfigurationState This() const noexcept { return ConfigurationState(const_cast<Impl*>(this)); }

  bool hasParams() const { return !m_params.empty(); }
  const kd::zero::ElementMap<std::u16string, ParamState>& getParams() const;
  kd::zero::ElementMap<std::u16string, ParamState>& getParamsMutable();
  ParamState createIntoParams(members::BuilderWrapper<ParamState> child,
      const kd::zero::Uuid& uuid);

  bool hasProfiles() const { return !m_profiles.empty(); }
  const kd::zero::ElementMap<std::u16string, ProfileState>& getProfiles() const;
  kd::zero::ElementMap<std::u16string, ProfileState>& getProfilesMutable();
  ProfileState createIntoProfiles(members::BuilderWrapper<ProfileState> child,
      const kd::zero::Uuid& uuid);

  bool hasCategories() const { return !m_categories.empty(); }
  const kd::zero::ElementSequence<CategoryState>& getCategories() const;
  kd::zero::ElementSequence<CategoryState>& getCategoriesMutable();
  CategoryState createIntoCategories(members::BuilderWrapper<CategoryState> child,
      const kd::zero::Uuid& uuid);

  bool hasTags() const { return !m_tags.empty(); }
  const kd::zero::ElementMap<std::u16string, TagState>& getTags() const;
  kd::zero::ElementMap<std::u16string, TagState>& getTagsMutable();
  TagState createIntoTags(members::BuilderWrapper<TagState> child, const kd::zero::Uuid& uuid);

  bool hasPerspectives() const { return !m_perspectives.empty(); }
  const kd::zero::ElementMap<std::u16string, PerspectiveState>& getPerspectives() const;
  kd::zero::ElementMap<std::u16string, PerspectiveState>& getPerspectivesMutable();
  PerspectiveState createIntoPerspectives(members::BuilderWrapper<PerspectiveState> child,
      const kd::zero::Uuid& uuid);

  bool hasProductions() const { return !m_productions.empty(); }
  const kd::zero::ElementMap<std::u16string, ProductionState>& getProductions() const;
  kd::zero::ElementMap<std::u16string, ProductionState>& getProductionsMutable();
  ProductionState createIntoProductions(members::BuilderWrapper<ProductionState> child,
      const kd::zero::Uuid& uuid);

  bool hasGlobalMessages() const { return !m_globalMessages.empty(); }
  const kd::zero::ElementSequence<MetaMessage>& getGlobalMessages() const;
  kd::zero::ElementSequence<MetaMessage>& getGlobalMessagesMutable();
  MetaMessage createIntoGlobalMessages(members::BuilderWrapper<MetaMessage> child,
      const kd::zero::Uuid& uuid);

  bool hasConfigStore() const { return static_cast<bool>(m_configStore); }
  ext::ConfigStore getConfigStore() const;
  void setConfigStore(const ext::ConfigStore& value);
  void basicSetConfigStore(const ext::ConfigStore& value);

  bool getPreinitialized() const { return m_preinitialized; }
  void setPreinitialized(bool value);

 protected:
  static const members::Children kParams;
  static const members::Children kProfiles;
  static const members::Children kCategories;
  static const members::Children kTags;
  static const members::Children kPerspectives;
  static const members::Children kProductions;
  static const members::Children kGlobalMessages;
  static const members::Reference kConfigStore;
  static const members::Attribute<bool> kPreinitialized;

 private:
  kd::zero::ElementMap<std::u16string, ParamState> m_params;
  kd::zero::ElementMap<std::u16string, ProfileState> m_profiles;
  kd::zero::ElementSequence<CategoryState> m_categories;
  kd::zero::ElementMap<std::u16string, TagState> m_tags;
  kd::zero::ElementMap<std::u16string, PerspectiveState> m_perspectives;
  kd::zero::ElementMap<std::u16string, ProductionState> m_productions;
  kd::zero::ElementSequence<MetaMessage> m_globalMessages;
  kd::zero::ModelElement m_configStore;
  bool m_preinitialized = false;
};

class FUNDIX_EXPORT ConfigurationState::Impl::BuilderImpl : public members::Element::BuilderImpl {
 public:
  using members::Element::BuilderImpl::BuilderImpl;

  void doAddParams(std::unique_ptr<kd::zero::ModelElement::Builder> child);
  void doClearParams();

  void doAddProfiles(std::unique_ptr<kd::zero::ModelElement::Builder> child);
  void doClearProfiles();

  void doAddCategories(std::unique_ptr<kd::zero::ModelElement::Builder> child);
  void doClearCategories();

  void doAddTags(std::unique_ptr<kd::zero::ModelElement::Builder> child);
  void doClearTags();

  void doAddPerspectives(std::unique_ptr<kd::zero::ModelElement::Builder> child);
  void doClearPerspectives();

  void doAddProductions(std::unique_ptr<kd::zero::ModelElement::Builder> child);
  void doClearProductions();

  void doAddGlobalMessages(std::unique_ptr<kd::zero::ModelElement::Builder> child);
  void doClearGlobalMessages();

  void doSetConfigStore(const ext::ConfigStore& value);

  void doSetPreinitialized(bool value);
  bool getPreinitialized() const;
};

template <class Self, class Levels>
class FUNDIX_EXPORT ConfigurationState::Impl::BuilderBase
    : public members::Element::BuilderBase<Self, Levels> {
  using Base = members::Element::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& addParams(members::BuilderWrapper<ParamState> child) {
    this->doAddParams(child->clone());
    return this->mark(kParams);
  }
  Self& addProfiles(members::BuilderWrapper<ProfileState> child) {
    this->doAddProfiles(child->clone());
    return this->mark(kProfiles);
  }
  Self& addCategories(members::BuilderWrapper<CategoryState> child) {
    this->doAddCategories(child->clone());
    return this->mark(kCategories);
  }
  Self& addTags(members::BuilderWrapper<TagState> child) {
    this->doAddTags(child->clone());
    return this->mark(kTags);
  }
  Self& addPerspectives(members::BuilderWrapper<PerspectiveState> child) {
    this->doAddPerspectives(child->clone());
    return this->mark(kPerspectives);
  }
  Self& addProductions(members::BuilderWrapper<ProductionState> child) {
    this->doAddProductions(child->clone());
    return this->mark(kProductions);
  }
  Self& addGlobalMessages(members::BuilderWrapper<MetaMessage> child) {
    this->doAddGlobalMessages(child->clone());
    return this->mark(kGlobalMessages);
  }
  Self& setConfigStore(const ext::ConfigStore& value) {
    this->doSetConfigStore(value);
    return this->mark(kConfigStore);
  }
  Self& setPreinitialized(bool value) {
    this->doSetPreinitialized(value);
    return this->mark(kPreinitialized);
  }
};

class FUNDIX_EXPORT ConfigurationState::Builder final
    : public members::ConcreteBuilder<ConfigurationState> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT ConfigurationState::Constrainables
    : public kd::zero::ModelElement::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceAttribute<bool> preinitialized;
  kd::zero::query::InstanceRelation<ext::ConfigStore> configStore;
  kd::zero::query::InstanceRelation<ParamState> params;
  kd::zero::query::InstanceRelation<ProfileState> profiles;
  kd::zero::query::InstanceRelation<CategoryState> categories;
  kd::zero::query::InstanceRelation<TagState> tags;
  kd::zero::query::InstanceRelation<PerspectiveState> perspectives;
  kd::zero::query::InstanceRelation<ProductionState> productions;
  kd::zero::query::InstanceRelation<MetaMessage> globalMessages;
};

inline ConfigurationState::ConfigurationState(Impl* impl) noexcept : kd::zero::ModelElement(impl) {}

inline auto ConfigurationState::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto ConfigurationState::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline bool ConfigurationState::hasParams() const { return (*this)->hasParams(); }

inline const kd::zero::ElementMap<std::u16string, ParamState>&
    ConfigurationState::getParams() const {
  return (*this)->getParams();
}

inline kd::zero::ElementMap<std::u16string, ParamState>&
    ConfigurationState::getParamsMutable() const {
  return (*this)->getParamsMutable();
}

inline bool ConfigurationState::hasProfiles() const { return (*this)->hasProfiles(); }

inline const kd::zero::ElementMap<std::u16string, ProfileState>&
    ConfigurationState::getProfiles() const {
  return (*this)->getProfiles();
}

inline kd::zero::ElementMap<std::u16string, ProfileState>&
    ConfigurationState::getProfilesMutable() const {
  return (*this)->getProfilesMutable();
}

inline bool ConfigurationState::hasCategories() const { return (*this)->hasCategories(); }

inline const kd::zero::ElementSequence<CategoryState>& ConfigurationState::getCategories() const {
  return (*this)->getCategories();
}

inline kd::zero::ElementSequence<CategoryState>& ConfigurationState::getCategoriesMutable() const {
  return (*this)->getCategoriesMutable();
}

inline bool ConfigurationState::hasTags() const { return (*this)->hasTags(); }

inline const kd::zero::ElementMap<std::u16string, TagState>& ConfigurationState::getTags() const {
  return (*this)->getTags();
}

inline kd::zero::ElementMap<std::u16string, TagState>& ConfigurationState::getTagsMutable() const {
  return (*this)->getTagsMutable();
}

inline bool ConfigurationState::hasPerspectives() const { return (*this)->hasPerspectives(); }

inline const kd::zero::ElementMap<std::u16string, PerspectiveState>&
    ConfigurationState::getPerspectives() const {
  return (*this)->getPerspectives();
}

inline kd::zero::ElementMap<std::u16string, PerspectiveState>&
    ConfigurationState::getPerspectivesMutable() const {
  return (*this)->getPerspectivesMutable();
}

inline bool ConfigurationState::hasProductions() const { return (*this)->hasProductions(); }

inline const kd::zero::ElementMap<std::u16string, ProductionState>&
    ConfigurationState::getProductions() const {
  return (*this)->getProductions();
}

inline kd::zero::ElementMap<std::u16string, ProductionState>&
    ConfigurationState::getProductionsMutable() const {
  return (*this)->getProductionsMutable();
}

inline bool ConfigurationState::hasGlobalMessages() const { return (*this)->hasGlobalMessages(); }

inline const kd::zero::ElementSequence<MetaMessage>& ConfigurationState::getGlobalMessages() const {
  return (*this)->getGlobalMessages();
}

inline kd::zero::ElementSequence<MetaMessage>&
    ConfigurationState::getGlobalMessagesMutable() const {
  return (*this)->getGlobalMessagesMutable();
}

inline bool ConfigurationState::hasConfigStore() const { return (*this)->hasConfigStore(); }

inline void ConfigurationState::setConfigStore(const ext::ConfigStore& value) const {
  (*this)->setConfigStore(value);
}

inline bool ConfigurationState::getPreinitialized() const { return (*this)->getPreinitialized(); }

inline void ConfigurationState::setPreinitialized(bool value) const {
  (*this)->setPreinitialized(value);
}

}  // namespace vevidiri::internal::config::runtime
