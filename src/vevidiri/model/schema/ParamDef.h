// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Children.h"
#include "vevidiri/members/Reference.h"
#include "vevidiri/model/schema/ControllableDef.h"

namespace vevidiri::internal::config::runtime {
class ParamState;
}  // namespace vevidiri::internal::config::runtime

namespace vevidiri::internal::config::schema {

class ProductionRef;

/// The definition of one parameter.
class FUNDIX_EXPORT ParamDef : public ControllableDef {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<ParamDef>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static ParamDef create(const kd::zero::Model& model, const kd::zero::Uuid& uuid = {});

  ParamDef() = default;
  explicit ParamDef(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The state in which it starts.
  bool hasInitialState() const;
  runtime::ParamState getInitialState() const;
  void setInitialState(const runtime::ParamState& value) const;

  /// The productions that it contributes to, by their keys.
  bool hasProductionRefs() const;
  const kd::zero::ElementMap<std::u16string, ProductionRef>& getProductionRefs() const;
  kd::zero::ElementMap<std::u16string, ProductionRef>& getProductionRefsMutable() const;
  ProductionRef createIntoProductionRefs(members::BuilderWrapper<ProductionRef> child,
      const kd::zero::Uuid& uuid = {}) const;

  static const kd::zero::query::AttributeOf<ParamDef, std::uint32_t>& ordinal();
  static const kd::zero::query::AttributeOf<ParamDef, bool>& initDuringBuild();
  static const kd::zero::query::RelationOf<ParamDef, runtime::ParamState>& initialState();
  static const kd::zero::query::RelationOf<ParamDef, UnresolvedMessage>& unresolvedMessages();
  static const kd::zero::query::RelationOf<ParamDef, ControllerRef>& controllers();
  static const kd::zero::query::RelationOf<ParamDef, FollowsDef>& follows();
  static const kd::zero::query::RelationOf<ParamDef, ProductionRef>& productionRefs();
};

class FUNDIX_EXPORT ParamDef::Impl : public ControllableDef::Impl {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  ParamDef This() const noexcept { return ParamDef(const_cast<Impl*>(this)); }
  void setKey(const std::u16string& value) override;

  bool hasInitialState() const { return static_cast<bool>(m_initialState); }
  runtime::ParamState getInitialState() const;
  void setInitialState(const runtime::ParamState& value);
  void basicSetInitialState(const runtime::ParamState& value);

  bool hasProductionRefs() const { return !m_productionRefs.empty(); }
  const kd::zero::ElementMap<std::u16string, ProductionRef>& getProductionRefs() const;
  kd::zero::ElementMap<std::u16string, ProductionRef>& getProductionRefsMutable();
  ProductionRef createIntoProductionRefs(members::BuilderWrapper<ProductionRef> child,
      const kd::zero::Uuid& uuid);

 protected:
  static const members::Reference kInitialState;
  static const members::Children kProductionRefs;

 private:
  kd::zero::ModelElement m_initialState;
  kd::zero::ElementMap<std::u16string, ProductionRef> m_productionRefs;
};

class FUNDIX_EXPORT ParamDef::Impl::BuilderImpl : public ControllableDef::Impl::BuilderImpl {
 public:
  using ControllableDef::Impl::BuilderImpl::BuilderImpl;

  void doSetInitialState(const runtime::ParamState& value);

  void doAddProductionRefs(std::unique_ptr<kd::zero::ModelElement::Builder> child);
  void doClearProductionRefs();
};

template <class Self, class Levels>
class FUNDIX_EXPORT ParamDef::Impl::BuilderBase
    : public ControllableDef::Impl::BuilderBase<Self, Levels> {
  using Base = ControllableDef::Impl::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& setInitialState(const runtime::ParamState& value) {
    this->doSetInitialState(value);
    return this->mark(kInitialState);
  }
  Self& addProductionRefs(members::BuilderWrapper<ProductionRef> child) {
    this->doAddProductionRefs(child->clone());
    return this->mark(kProductionRefs);
  }
};

class FUNDIX_EXPORT ParamDef::Builder final : public members::ConcreteBuilder<ParamDef> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT ParamDef::Constrainables : public ControllableDef::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceRelation<runtime::ParamState> initialState;
  kd::zero::query::InstanceRelation<ProductionRef> productionRefs;
};

inline ParamDef::ParamDef(Impl* impl) noexcept : ControllableDef(impl) {}

inline auto ParamDef::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto ParamDef::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline bool ParamDef::hasInitialState() const { return (*this)->hasInitialState(); }

inline void ParamDef::setInitialState(const runtime::ParamState& value) const {
  (*this)->setInitialState(value);
}

inline bool ParamDef::hasProductionRefs() const { return (*this)->hasProductionRefs(); }

inline const kd::zero::ElementMap<std::u16string, ProductionRef>&
    ParamDef::getProductionRefs() const {
  return (*this)->getProductionRefs();
}

inline kd::zero::ElementMap<std::u16string, ProductionRef>&
    ParamDef::getProductionRefsMutable() const {
  return (*this)->getProductionRefsMutable();
}

}  // namespace vevidiri::internal::config::schema
