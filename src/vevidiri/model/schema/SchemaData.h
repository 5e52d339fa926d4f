// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Attribute.h"
#include "vevidiri/members/Children.h"
#include "vevidiri/members/HostArray.h"
#include "vevidiri/members/Reference.h"
#include "vevidiri/members/ValueList.h"
#include "vevidiri/model/schema/ControllerDef.h"
#include "vevidiri/model/schema/SchemaObjectDef.h"

namespace vevidiri::internal::config::runtime {
class ConfigurationState;
}  // namespace vevidiri::internal::config::runtime

namespace vevidiri::internal::config::schema {

class CategoryDef;
class ParamDef;
class PerspectiveDef;
class ProductionDef;
class ProfileDef;
class ServiceDef;
class TagDef;

/// The root of a schema. It owns every definition.
class FUNDIX_EXPORT SchemaData : public SchemaObjectDef {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<SchemaData>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static SchemaData create(const kd::zero::Model& model, const kd::zero::Uuid& uuid = {});

  SchemaData() = default;
  explicit SchemaData(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The schema's version.
  std::uint32_t getVersion() const;
  void setVersion(std::uint32_t value) const;

  /// The state in which a configuration starts.
  bool hasRuntimeState() const;
  runtime::ConfigurationState getRuntimeState() const;
  void setRuntimeState(const runtime::ConfigurationState& value) const;

  /// The host object that knows the parameter types.
  const qxArray* getParamTypeManager() const;
  void setParamTypeManager(const qxArray* value) const;

  /// The host's graph of the dependencies between the nodes.
  const qxArray* getDependencyGraph() const;
  void setDependencyGraph(const qxArray* value) const;

  /// The parameters by key.
  bool hasParams() const;
  const kd::zero::ElementMap<std::u16string, ParamDef>& getParams() const;
  kd::zero::ElementMap<std::u16string, ParamDef>& getParamsMutable() const;
  ParamDef createIntoParams(members::BuilderWrapper<ParamDef> child,
      const kd::zero::Uuid& uuid = {}) const;

  /// All categories, nested ones included.
  bool hasCategories() const;
  const kd::zero::ElementSequence<CategoryDef>& getCategories() const;
  kd::zero::ElementSequence<CategoryDef>& getCategoriesMutable() const;
  CategoryDef createIntoCategories(members::BuilderWrapper<CategoryDef> child,
      const kd::zero::Uuid& uuid = {}) const;

  /// The productions by key.
  bool hasProductions() const;
  const kd::zero::ElementMap<std::u16string, ProductionDef>& getProductions() const;
  kd::zero::ElementMap<std::u16string, ProductionDef>& getProductionsMutable() const;
  ProductionDef createIntoProductions(members::BuilderWrapper<ProductionDef> child,
      const kd::zero::Uuid& uuid = {}) const;

  /// The services by key.
  bool hasServices() const;
  const kd::zero::ElementMap<std::u16string, ServiceDef>& getServices() const;
  kd::zero::ElementMap<std::u16string, ServiceDef>& getServicesMutable() const;
  ServiceDef createIntoServices(members::BuilderWrapper<ServiceDef> child,
      const kd::zero::Uuid& uuid = {}) const;

  /// The profiles by identifier.
  bool hasProfiles() const;
  const kd::zero::ElementMap<std::u16string, ProfileDef>& getProfiles() const;
  kd::zero::ElementMap<std::u16string, ProfileDef>& getProfilesMutable() const;
  ProfileDef createIntoProfiles(members::BuilderWrapper<ProfileDef> child,
      const kd::zero::Uuid& uuid = {}) const;

  /// The tags by identifier.
  bool hasTags() const;
  const kd::zero::ElementMap<std::u16string, TagDef>& getTags() const;
  kd::zero::ElementMap<std::u16string, TagDef>& getTagsMutable() const;
  TagDef createIntoTags(members::BuilderWrapper<TagDef> child,
      const kd::zero::Uuid& uuid = {}) const;

  /// The perspectives by identifier.
  bool hasPerspectives() const;
  const kd::zero::ElementMap<std::u16string, PerspectiveDef>& getPerspectives() const;
  kd::zero::ElementMap<std::u16string, PerspectiveDef>& getPerspectivesMutable() const;
  PerspectiveDef createIntoPerspectives(members::BuilderWrapper<PerspectiveDef> child,
      const kd::zero::Uuid& uuid = {}) const;

  /// The ordinals of the nodes outside the perspectives.
  bool hasNonPerspectiveOrdinals() const;
  const kd::zero::PrimitiveSequence<std::uint32_t>& getNonPerspectiveOrdinals() const;
  kd::zero::PrimitiveSequence<std::uint32_t>& getNonPerspectiveOrdinalsMutable() const;

  /// The controllers by identifier.
  bool hasControllers() const;
  const kd::zero::PrimitiveMap<std::u16string, ControllerDef>& getControllers() const;
  kd::zero::PrimitiveMap<std::u16string, ControllerDef>& getControllersMutable() const;

  /// The names of what upgrades data of an older version.
  bool hasUpgradeHandler() const;
  const kd::zero::PrimitiveSequence<std::u16string>& getUpgradeHandler() const;
  kd::zero::PrimitiveSequence<std::u16string>& getUpgradeHandlerMutable() const;

  /// The names of the parameter types that the schema adds.
  bool hasCustomTypes() const;
  const kd::zero::PrimitiveSequence<std::u16string>& getCustomTypes() const;
  kd::zero::PrimitiveSequence<std::u16string>& getCustomTypesMutable() const;

  /// How many nodes have an ordinal.
  std::uint32_t getNodeCount() const;
  void setNodeCount(std::uint32_t value) const;

  static const kd::zero::query::AttributeOf<SchemaData, std::uint32_t>& version();
  static const kd::zero::query::AttributeOf<SchemaData, std::uint32_t>& nodeCount();
  static const kd::zero::query::RelationOf<SchemaData, runtime::ConfigurationState>& runtimeState();
  static const kd::zero::query::RelationOf<SchemaData, runtime::Metadata>& metadata();
  static const kd::zero::query::RelationOf<SchemaData, ParamDef>& params();
  static const kd::zero::query::RelationOf<SchemaData, CategoryDef>& categories();
  static const kd::zero::query::RelationOf<SchemaData, ProductionDef>& productions();
  static const kd::zero::query::RelationOf<SchemaData, ServiceDef>& services();
  static const kd::zero::query::RelationOf<SchemaData, ProfileDef>& profiles();
  static const kd::zero::query::RelationOf<SchemaData, TagDef>& tags();
  static const kd::zero::query::RelationOf<SchemaData, PerspectiveDef>& perspectives();
};

class FUNDIX_EXPORT SchemaData::Impl : public SchemaObjectDef::Impl {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  SchemaData This() const noexcept { return SchemaData(const_cast<Impl*>(this)); }

  std::uint32_t getVersion() const { return m_version; }
  void setVersion(std::uint32_t value);

  bool hasRuntimeState() const { return static_cast<bool>(m_runtimeState); }
  runtime::ConfigurationState getRuntimeState() const;
  void setRuntimeState(const runtime::ConfigurationState& value);
  void basicSetRuntimeState(const runtime::ConfigurationState& value);

  const qxArray* getParamTypeManager() const { return m_paramTypeManager.get(); }
  void setParamTypeManager(const qxArray* value);

  const qxArray* getDependencyGraph() const { return m_dependencyGraph.get(); }
  void setDependencyGraph(const qxArray* value);

  bool hasParams() const { return !m_params.empty(); }
  const kd::zero::ElementMap<std::u16string, ParamDef>& getParams() const;
  kd::zero::ElementMap<std::u16string, ParamDef>& getParamsMutable();
  ParamDef createIntoParams(members::BuilderWrapper<ParamDef> child, const kd::zero::Uuid& uuid);

  bool hasCategories() const { return !m_categories.empty(); }
  const kd::zero::ElementSequence<CategoryDef>& getCategories() const;
  kd::zero::ElementSequence<CategoryDef>& getCategoriesMutable();
  CategoryDef createIntoCategories(members::BuilderWrapper<CategoryDef> child,
      const kd::zero::Uuid& uuid);

  bool hasProductions() const { return !m_productions.empty(); }
  const kd::zero::ElementMap<std::u16string, ProductionDef>& getProductions() const;
  kd::zero::ElementMap<std::u16string, ProductionDef>& getProductionsMutable();
  ProductionDef createIntoProductions(members::BuilderWrapper<ProductionDef> child,
      const kd::zero::Uuid& uuid);

  bool hasServices() const { return !m_services.empty(); }
  const kd::zero::ElementMap<std::u16string, ServiceDef>& getServices() const;
  kd::zero::ElementMap<std::u16string, ServiceDef>& getServicesMutable();
  ServiceDef createIntoServices(members::BuilderWrapper<ServiceDef> child,
      const kd::zero::Uuid& uuid);

  bool hasProfiles() const { return !m_profiles.empty(); }
  const kd::zero::ElementMap<std::u16string, ProfileDef>& getProfiles() const;
  kd::zero::ElementMap<std::u16string, ProfileDef>& getProfilesMutable();
  ProfileDef createIntoProfiles(members::BuilderWrapper<ProfileDef> child,
      const kd::zero::Uuid& uuid);

  bool hasTags() const { return !m_tags.empty(); }
  const kd::zero::ElementMap<std::u16string, TagDef>& getTags() const;
  kd::zero::ElementMap<std::u16string, TagDef>& getTagsMutable();
  TagDef createIntoTags(members::BuilderWrapper<TagDef> child, const kd::zero::Uuid& uuid);

  bool hasPerspectives() const { return !m_perspectives.empty(); }
  const kd::zero::ElementMap<std::u16string, PerspectiveDef>& getPerspectives() const;
  kd::zero::ElementMap<std::u16string, PerspectiveDef>& getPerspectivesMutable();
  PerspectiveDef createIntoPerspectives(members::BuilderWrapper<PerspectiveDef> child,
      const kd::zero::Uuid& uuid);

  bool hasNonPerspectiveOrdinals() const { return !m_nonPerspectiveOrdinals.empty(); }
  const kd::zero::PrimitiveSequence<std::uint32_t>& getNonPerspectiveOrdinals() const {
    return m_nonPerspectiveOrdinals;
  }
  kd::zero::PrimitiveSequence<std::uint32_t>& getNonPerspectiveOrdinalsMutable() {
    return m_nonPerspectiveOrdinals;
  }

  bool hasControllers() const { return !m_controllers.empty(); }
  const kd::zero::PrimitiveMap<std::u16string, ControllerDef>& getControllers() const {
    return m_controllers;
  }
  kd::zero::PrimitiveMap<std::u16string, ControllerDef>& getControllersMutable() {
    return m_controllers;
  }

  bool hasUpgradeHandler() const { return !m_upgradeHandler.empty(); }
  const kd::zero::PrimitiveSequence<std::u16string>& getUpgradeHandler() const {
    return m_upgradeHandler;
  }
  kd::zero::PrimitiveSequence<std::u16string>& getUpgradeHandlerMutable() {
    return m_upgradeHandler;
  }

  bool hasCustomTypes() const { return !m_customTypes.empty(); }
  const kd::zero::PrimitiveSequence<std::u16string>& getCustomTypes() const {
    return m_customTypes;
  }
  kd::zero::PrimitiveSequence<std::u16string>& getCustomTypesMutable() { return m_customTypes; }

  std::uint32_t getNodeCount() const { return m_nodeCount; }
  void setNodeCount(std::uint32_t value);

 protected:
  static const members::Attribute<std::uint32_t> kVersion;
  static const members::Reference kRuntimeState;
  static const members::HostArray kParamTypeManager;
  static const members::HostArray kDependencyGraph;
  static const members::Children kParams;
  static const members::Children kCategories;
  static const members::Children kProductions;
  static const members::Children kServices;
  static const members::Children kProfiles;
  static const members::Children kTags;
  static const members::Children kPerspectives;
  static const members::ValueList<std::uint32_t> kNonPerspectiveOrdinals;
  static const members::ValueList<ControllerDef> kControllers;
  static const members::ValueList<std::u16string> kUpgradeHandler;
  static const members::ValueList<std::u16string> kCustomTypes;
  static const members::Attribute<std::uint32_t> kNodeCount;

 private:
  std::uint32_t m_version = 1U;
  kd::zero::ModelElement m_runtimeState;
  hobj::PropertyArray m_paramTypeManager;
  hobj::PropertyArray m_dependencyGraph;
  kd::zero::ElementMap<std::u16string, ParamDef> m_params;
  kd::zero::ElementSequence<CategoryDef> m_categories;
  kd::zero::ElementMap<std::u16string, ProductionDef> m_productions;
  kd::zero::ElementMap<std::u16string, ServiceDef> m_services;
  kd::zero::ElementMap<std::u16string, ProfileDef> m_profiles;
  kd::zero::ElementMap<std::u16string, TagDef> m_tags;
  kd::zero::ElementMap<std::u16string, PerspectiveDef> m_perspectives;
  kd::zero::PrimitiveSequence<std::uint32_t> m_nonPerspectiveOrdinals;
  kd::zero::PrimitiveMap<std::u16string, ControllerDef> m_controllers;
  kd::zero::PrimitiveSequence<std::u16string> m_upgradeHandler;
  kd::zero::PrimitiveSequence<std::u16string> m_customTypes;
  std::uint32_t m_nodeCount = 0U;
};

class FUNDIX_EXPORT SchemaData::Impl::BuilderImpl : public SchemaObjectDef::Impl::BuilderImpl {
 public:
  using SchemaObjectDef::Impl::BuilderImpl::BuilderImpl;

  void doSetVersion(std::uint32_t value);
  std::uint32_t getVersion() const;

  void doSetRuntimeState(const runtime::ConfigurationState& value);

  void doSetParamTypeManager(const qxArray* value);
  const qxArray* getParamTypeManager() const;

  void doSetDependencyGraph(const qxArray* value);
  const qxArray* getDependencyGraph() const;

  void doAddParams(std::unique_ptr<kd::zero::ModelElement::Builder> child);
  void doClearParams();

  void doAddCategories(std::unique_ptr<kd::zero::ModelElement::Builder> child);
  void doClearCategories();

  void doAddProductions(std::unique_ptr<kd::zero::ModelElement::Builder> child);
  void doClearProductions();

  void doAddServices(std::unique_ptr<kd::zero::ModelElement::Builder> child);
  void doClearServices();

  void doAddProfiles(std::unique_ptr<kd::zero::ModelElement::Builder> child);
  void doClearProfiles();

  void doAddTags(std::unique_ptr<kd::zero::ModelElement::Builder> child);
  void doClearTags();

  void doAddPerspectives(std::unique_ptr<kd::zero::ModelElement::Builder> child);
  void doClearPerspectives();

  void doAddNonPerspectiveOrdinals(std::uint32_t value);
  void doAddNonPerspectiveOrdinals(std::initializer_list<std::uint32_t> values);
  void doClearNonPerspectiveOrdinals();

  void doAddControllers(const ControllerDef& value);
  void doAddControllers(std::initializer_list<ControllerDef> values);
  void doClearControllers();

  void doAddUpgradeHandler(const std::u16string& value);
  void doAddUpgradeHandler(std::initializer_list<std::u16string> values);
  void doClearUpgradeHandler();

  void doAddCustomTypes(const std::u16string& value);
  void doAddCustomTypes(std::initializer_list<std::u16string> values);
  void doClearCustomTypes();

  void doSetNodeCount(std::uint32_t value);
  std::uint32_t getNodeCount() const;
};

template <class Self, class Levels>
class FUNDIX_EXPORT SchemaData::Impl::BuilderBase
    : public SchemaObjectDef::Impl::BuilderBase<Self, Levels> {
  using Base = SchemaObjectDef::Impl::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& setVersion(std::uint32_t value) {
    this->doSetVersion(value);
    return this->mark(kVersion);
  }
  Self& setRuntimeState(const runtime::ConfigurationState& value) {
    this->doSetRuntimeState(value);
    return this->mark(kRuntimeState);
  }
  Self& setParamTypeManager(const qxArray* value) {
    this->doSetParamTypeManager(value);
    return this->mark(kParamTypeManager);
  }
  Self& setDependencyGraph(const qxArray* value) {
    this->doSetDependencyGraph(value);
    return this->mark(kDependencyGraph);
  }
  Self& addParams(members::BuilderWrapper<ParamDef> child) {
    this->doAddParams(child->clone());
    return this->mark(kParams);
  }
  Self& addCategories(members::BuilderWrapper<CategoryDef> child) {
    this->doAddCategories(child->clone());
    return this->mark(kCategories);
  }
  Self& addProductions(members::BuilderWrapper<ProductionDef> child) {
    this->doAddProductions(child->clone());
    return this->mark(kProductions);
  }
  Self& addServices(members::BuilderWrapper<ServiceDef> child) {
    this->doAddServices(child->clone());
    return this->mark(kServices);
  }
  Self& addProfiles(members::BuilderWrapper<ProfileDef> child) {
    this->doAddProfiles(child->clone());
    return this->mark(kProfiles);
  }
  Self& addTags(members::BuilderWrapper<TagDef> child) {
    this->doAddTags(child->clone());
    return this->mark(kTags);
  }
  Self& addPerspectives(members::BuilderWrapper<PerspectiveDef> child) {
    this->doAddPerspectives(child->clone());
    return this->mark(kPerspectives);
  }
  Self& addNonPerspectiveOrdinals(std::uint32_t value) {
    this->doAddNonPerspectiveOrdinals(value);
    return this->mark(kNonPerspectiveOrdinals);
  }
  Self& addNonPerspectiveOrdinals(std::initializer_list<std::uint32_t> values) {
    this->doAddNonPerspectiveOrdinals(values);
    return this->mark(kNonPerspectiveOrdinals);
  }
  Self& addControllers(const ControllerDef& value) {
    this->doAddControllers(value);
    return this->mark(kControllers);
  }
  Self& addControllers(std::initializer_list<ControllerDef> values) {
    this->doAddControllers(values);
    return this->mark(kControllers);
  }
  Self& addUpgradeHandler(const std::u16string& value) {
    this->doAddUpgradeHandler(value);
    return this->mark(kUpgradeHandler);
  }
  Self& addUpgradeHandler(std::initializer_list<std::u16string> values) {
    this->doAddUpgradeHandler(values);
    return this->mark(kUpgradeHandler);
  }
  Self& addCustomTypes(const std::u16string& value) {
    this->doAddCustomTypes(value);
    return this->mark(kCustomTypes);
  }
  Self& addCustomTypes(std::initializer_list<std::u16string> values) {
    this->doAddCustomTypes(values);
    return this->mark(kCustomTypes);
  }
  Self& setNodeCount(std::uint32_t value) {
    this->doSetNodeCount(value);
    return this->mark(kNodeCount);
  }
};

class FUNDIX_EXPORT SchemaData::Builder final : public members::ConcreteBuilder<SchemaData> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT SchemaData::Constrainables : public SchemaObjectDef::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceAttribute<std::uint32_t> version;
  kd::zero::query::InstanceAttribute<std::uint32_t> nodeCount;
  kd::zero::query::InstanceRelation<runtime::ConfigurationState> runtimeState;
  kd::zero::query::InstanceRelation<ParamDef> params;
  kd::zero::query::InstanceRelation<CategoryDef> categories;
  kd::zero::query::InstanceRelation<ProductionDef> productions;
  kd::zero::query::InstanceRelation<ServiceDef> services;
  kd::zero::query::InstanceRelation<ProfileDef> profiles;
  kd::zero::query::InstanceRelation<TagDef> tags;
  kd::zero::query::InstanceRelation<PerspectiveDef> perspectives;
};

inline SchemaData::SchemaData(Impl* impl) noexcept : SchemaObjectDef(impl) {}

inline auto SchemaData::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto SchemaData::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline std::uint32_t SchemaData::getVersion() const { return (*this)->getVersion(); }

inline void SchemaData::setVersion(std::uint32_t value) const { (*this)->setVersion(value); }

inline bool SchemaData::hasRuntimeState() const { return (*this)->hasRuntimeState(); }

inline void SchemaData::setRuntimeState(const runtime::ConfigurationState& value) const {
  (*this)->setRuntimeState(value);
}

inline const qxArray* SchemaData::getParamTypeManager() const {
  return (*this)->getParamTypeManager();
}

inline void SchemaData::setParamTypeManager(const qxArray* value) const {
  (*this)->setParamTypeManager(value);
}

inline const qxArray* SchemaData::getDependencyGraph() const {
  return (*this)->getDependencyGraph();
}

inline void SchemaData::setDependencyGraph(const qxArray* value) const {
  (*this)->setDependencyGraph(value);
}

inline bool SchemaData::hasParams() const { return (*this)->hasParams(); }

inline const kd::zero::ElementMap<std::u16string, ParamDef>& SchemaData::getParams() const {
  return (*this)->getParams();
}

inline kd::zero::ElementMap<std::u16string, ParamDef>& SchemaData::getParamsMutable() const {
  return (*this)->getParamsMutable();
}

inline bool SchemaData::hasCategories() const { return (*this)->hasCategories(); }

inline const kd::zero::ElementSequence<CategoryDef>& SchemaData::getCategories() const {
  return (*this)->getCategories();
}

inline kd::zero::ElementSequence<CategoryDef>& SchemaData::getCategoriesMutable() const {
  return (*this)->getCategoriesMutable();
}

inline bool SchemaData::hasProductions() const { return (*this)->hasProductions(); }

inline const kd::zero::ElementMap<std::u16string, ProductionDef>&
    SchemaData::getProductions() const {
  return (*this)->getProductions();
}

inline kd::zero::ElementMap<std::u16string, ProductionDef>&
    SchemaData::getProductionsMutable() const {
  return (*this)->getProductionsMutable();
}

inline bool SchemaData::hasServices() const { return (*this)->hasServices(); }

inline const kd::zero::ElementMap<std::u16string, ServiceDef>& SchemaData::getServices() const {
  return (*this)->getServices();
}

inline kd::zero::ElementMap<std::u16string, ServiceDef>& SchemaData::getServicesMutable() const {
  return (*this)->getServicesMutable();
}

inline bool SchemaData::hasProfiles() const { return (*this)->hasProfiles(); }

inline const kd::zero::ElementMap<std::u16string, ProfileDef>& SchemaData::getProfiles() const {
  return (*this)->getProfiles();
}

inline kd::zero::ElementMap<std::u16string, ProfileDef>& SchemaData::getProfilesMutable() const {
  return (*this)->getProfilesMutable();
}

inline bool SchemaData::hasTags() const { return (*this)->hasTags(); }

inline const kd::zero::ElementMap<std::u16string, TagDef>& SchemaData::getTags() const {
  return (*this)->getTags();
}

inline kd::zero::ElementMap<std::u16string, TagDef>& SchemaData::getTagsMutable() const {
  return (*this)->getTagsMutable();
}

inline bool SchemaData::hasPerspectives() const { return (*this)->hasPerspectives(); }

inline const kd::zero::ElementMap<std::u16string, PerspectiveDef>&
    SchemaData::getPerspectives() const {
  return (*this)->getPerspectives();
}

inline kd::zero::ElementMap<std::u16string, PerspectiveDef>&
    SchemaData::getPerspectivesMutable() const {
  return (*this)->getPerspectivesMutable();
}

inline bool SchemaData::hasNonPerspectiveOrdinals() const {
  return (*this)->hasNonPerspectiveOrdinals();
}

inline const kd::zero::PrimitiveSequence<std::uint32_t>&
    SchemaData::getNonPerspectiveOrdinals() const {
  return (*this)->getNonPerspectiveOrdinals();
}

inline kd::zero::PrimitiveSequence<std::uint32_t>&
    SchemaData::getNonPerspectiveOrdinalsMutable() const {
  return (*this)->getNonPerspectiveOrdinalsMutable();
}

inline bool SchemaData::hasControllers() const { return (*this)->hasControllers(); }

inline const kd::zero::PrimitiveMap<std::u16string, ControllerDef>&
    SchemaData::getControllers() const {
  return (*this)->getControllers();
}

inline kd::zero::PrimitiveMap<std::u16string, ControllerDef>&
    SchemaData::getControllersMutable() const {
  return (*this)->getControllersMutable();
}

inline bool SchemaData::hasUpgradeHandler() const { return (*this)->hasUpgradeHandler(); }

inline const kd::zero::PrimitiveSequence<std::u16string>& SchemaData::getUpgradeHandler() const {
  return (*this)->getUpgradeHandler();
}

inline kd::zero::PrimitiveSequence<std::u16string>& SchemaData::getUpgradeHandlerMutable() const {
  return (*this)->getUpgradeHandlerMutable();
}

inline bool SchemaData::hasCustomTypes() const { return (*this)->hasCustomTypes(); }

inline const kd::zero::PrimitiveSequence<std::u16string>& SchemaData::getCustomTypes() const {
  return (*this)->getCustomTypes();
}

inline kd::zero::PrimitiveSequence<std::u16string>& SchemaData::getCustomTypesMutable() const {
  return (*this)->getCustomTypesMutable();
}

inline std::uint32_t SchemaData::getNodeCount() const { return (*this)->getNodeCount(); }

inline void SchemaData::setNodeCount(std::uint32_t value) const { (*this)->setNodeCount(value); }

}  // namespace vevidiri::internal::config::schema
