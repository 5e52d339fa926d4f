// Generated from metamodel/runtime.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Attribute.h"
#include "vevidiri/members/Children.h"
#include "vevidiri/members/Containment.h"
#include "vevidiri/members/HostArray.h"
#include "vevidiri/model/runtime/GlobalState.h"

namespace vevidiri::internal::script {
class AnnotatedScript;
}  // namespace vevidiri::internal::script

namespace vevidiri::internal::script {
class TextDelta;
}  // namespace vevidiri::internal::script

namespace vevidiri::internal::config::runtime {

class Metadata;

/// The state of one production, which is something made from the parameters' values.
class FUNDIX_EXPORT ProductionState : public GlobalState {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<ProductionState>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static ProductionState create(const kd::zero::Model& model, const kd::zero::Uuid& uuid = {});

  ProductionState() = default;
  explicit ProductionState(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The host object that was produced.
  const qxArray* getProduction() const;
  void setProduction(const qxArray* value) const;

  /// The name of that object's class.
  const std::u16string& getProductionClass() const;
  void setProductionClass(const std::u16string& value) const;

  /// The script that makes it.
  bool hasScript() const;
  script::AnnotatedScript getScript() const;
  void setScript(const script::AnnotatedScript& value) const;
  script::AnnotatedScript createIntoScript(members::BuilderWrapper<script::AnnotatedScript> child,
      const kd::zero::Uuid& uuid = {}) const;

  /// The latest change of the script.
  bool hasScriptDelta() const;
  script::TextDelta getScriptDelta() const;
  void setScriptDelta(const script::TextDelta& value) const;
  script::TextDelta createIntoScriptDelta(members::BuilderWrapper<script::TextDelta> child,
      const kd::zero::Uuid& uuid = {}) const;

  /// Further facts by name.
  bool hasMetadata() const;
  const kd::zero::ElementMap<std::u16string, Metadata>& getMetadata() const;
  kd::zero::ElementMap<std::u16string, Metadata>& getMetadataMutable() const;
  Metadata createIntoMetadata(members::BuilderWrapper<Metadata> child,
      const kd::zero::Uuid& uuid = {}) const;

  static const kd::zero::query::AttributeOf<ProductionState, std::u16string>& key();
  static const kd::zero::query::AttributeOf<ProductionState, bool>& initialized();
  static const kd::zero::query::AttributeOf<ProductionState, std::u16string>& productionClass();
  static const kd::zero::query::RelationOf<ProductionState, script::AnnotatedScript>& script();
  static const kd::zero::query::RelationOf<ProductionState, script::TextDelta>& scriptDelta();
  static const kd::zero::query::RelationOf<ProductionState, Metadata>& metadata();
};

class FUNDIX_EXPORT ProductionState::Impl : public GlobalState::Impl {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  ProductionState This() const noexcept { return ProductionState(const_cast<Impl*>(this)); }
  void setKey(const std::u16string& value) override;

  const qxArray* getProduction() const { return m_production.get(); }
  void setProduction(const qxArray* value);

  const std::u16string& getProductionClass() const { return m_productionClass; }
  void setProductionClass(const std::u16string& value);

  bool hasScript() const { return static_cast<bool>(m_script); }
  script::AnnotatedScript getScript() const;
  void setScript(const script::AnnotatedScript& value);
  void basicSetScript(const script::AnnotatedScript& value);
  script::AnnotatedScript createIntoScript(members::BuilderWrapper<script::AnnotatedScript> child,
      const kd::zero::Uuid& uuid);

  bool hasScriptDelta() const { return static_cast<bool>(m_scriptDelta); }
  script::TextDelta getScriptDelta() const;
  void setScriptDelta(const script::TextDelta& value);
  void basicSetScriptDelta(const script::TextDelta& value);
  script::TextDelta createIntoScriptDelta(members::BuilderWrapper<script::TextDelta> child,
      const kd::zero::Uuid& uuid);

  bool hasMetadata() const { return !m_metadata.empty(); }
  const kd::zero::ElementMap<std::u16string, Metadata>& getMetadata() const;
  kd::zero::ElementMap<std::u16string, Metadata>& getMetadataMutable();
  Metadata createIntoMetadata(members::BuilderWrapper<Metadata> child, const kd::zero::Uuid& uuid);

 protected:
  static const members::HostArray kProduction;
  static const members::Attribute<std::u16string> kProductionClass;
  static const members::Containment kScript;
  static const members::Containment kScriptDelta;
  static const members::Children kMetadata;

 private:
  hobj::PropertyArray m_production;
  std::u16string m_productionClass;
  kd::zero::ModelElement m_script;
  kd::zero::ModelElement m_scriptDelta;
  kd::zero::ElementMap<std::u16string, Metadata> m_metadata;
};

class FUNDIX_EXPORT ProductionState::Impl::BuilderImpl : public GlobalState::Impl::BuilderImpl {
 public:
  using GlobalState::Impl::BuilderImpl::BuilderImpl;

  void doSetProduction(const qxArray* value);
  const qxArray* getProduction() const;

  void doSetProductionClass(const std::u16string& value);
  std::u16string getProductionClass() const;

  void doSetScript(std::unique_ptr<kd::zero::ModelElement::Builder> child);
  script::AnnotatedScript getScript() const;

  void doSetScriptDelta(std::unique_ptr<kd::zero::ModelElement::Builder> child);
  script::TextDelta getScriptDelta() const;

  void doAddMetadata(std::unique_ptr<kd::zero::ModelElement::Builder> child);
  void doClearMetadata();
};

template <class Self, class Levels>
class FUNDIX_EXPORT ProductionState::Impl::BuilderBase
    : public GlobalState::Impl::BuilderBase<Self, Levels> {
  using Base = GlobalState::Impl::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& setProduction(const qxArray* value) {
    this->doSetProduction(value);
    return this->mark(kProduction);
  }
  Self& setProductionClass(const std::u16string& value) {
    this->doSetProductionClass(value);
    return this->mark(kProductionClass);
  }
  Self& setScript(members::BuilderWrapper<script::AnnotatedScript> child) {
    this->doSetScript(child->clone());
    return this->mark(kScript);
  }
  Self& setScriptDelta(members::BuilderWrapper<script::TextDelta> child) {
    this->doSetScriptDelta(child->clone());
    return this->mark(kScriptDelta);
  }
  Self& addMetadata(members::BuilderWrapper<Metadata> child) {
    this->doAddMetadata(child->clone());
    return this->mark(kMetadata);
  }
};

class FUNDIX_EXPORT ProductionState::Builder final
    : public members::ConcreteBuilder<ProductionState> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT ProductionState::Constrainables : public GlobalState::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceAttribute<std::u16string> productionClass;
  kd::zero::query::InstanceRelation<script::AnnotatedScript> script;
  kd::zero::query::InstanceRelation<script::TextDelta> scriptDelta;
  kd::zero::query::InstanceRelation<Metadata> metadata;
};

inline ProductionState::ProductionState(Impl* impl) noexcept : GlobalState(impl) {}

inline auto ProductionState::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto ProductionState::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline const qxArray* ProductionState::getProduction() const { return (*this)->getProduction(); }

inline void ProductionState::setProduction(const qxArray* value) const {
  (*this)->setProduction(value);
}

inline const std::u16string& ProductionState::getProductionClass() const {
  return (*this)->getProductionClass();
}

inline void ProductionState::setProductionClass(const std::u16string& value) const {
  (*this)->setProductionClass(value);
}

inline bool ProductionState::hasScript() const { return (*this)->hasScript(); }

inline void ProductionState::setScript(const script::AnnotatedScript& value) const {
  (*this)->setScript(value);
}

inline bool ProductionState::hasScriptDelta() const { return (*this)->hasScriptDelta(); }

inline void ProductionState::setScriptDelta(const script::TextDelta& value) const {
  (*this)->setScriptDelta(value);
}

inline bool ProductionState::hasMetadata() const { return (*this)->hasMetadata(); }

inline const kd::zero::ElementMap<std::u16string, Metadata>& ProductionState::getMetadata() const {
  return (*this)->getMetadata();
}

inline kd::zero::ElementMap<std::u16string, Metadata>& ProductionState::getMetadataMutable() const {
  return (*this)->getMetadataMutable();
}

}  // namespace vevidiri::internal::config::runtime
