// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Attribute.h"
#include "vevidiri/members/HostArray.h"
#include "vevidiri/members/Reference.h"
#include "vevidiri/members/ValueList.h"
#include "vevidiri/model/schema/GlobalNodeRef.h"
#include "vevidiri/model/schema/ReferableDef.h"

namespace vevidiri::internal::config::runtime {
class ProductionState;
}  // namespace vevidiri::internal::config::runtime

namespace vevidiri::internal::config::schema {

/// The definition of something that is made from the parameters' values.
class FUNDIX_EXPORT ProductionDef : public ReferableDef {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<ProductionDef>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static ProductionDef create(const kd::zero::Model& model, const kd::zero::Uuid& uuid = {});

  ProductionDef() = default;
  explicit ProductionDef(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The name of the host class that makes it.
  const std::u16string& getProducerClass() const;
  void setProducerClass(const std::u16string& value) const;

  /// The nodes that it is made from.
  bool hasContributors() const;
  const kd::zero::PrimitiveSequence<GlobalNodeRef>& getContributors() const;
  kd::zero::PrimitiveSequence<GlobalNodeRef>& getContributorsMutable() const;

  /// The arguments for the producer's constructor.
  const qxArray* getConstructorArgs() const;
  void setConstructorArgs(const qxArray* value) const;

  /// The state in which it starts.
  bool hasInitialState() const;
  runtime::ProductionState getInitialState() const;
  void setInitialState(const runtime::ProductionState& value) const;

  static const kd::zero::query::AttributeOf<ProductionDef, std::uint32_t>& ordinal();
  static const kd::zero::query::RelationOf<ProductionDef, runtime::ProductionState>& initialState();
  static const kd::zero::query::RelationOf<ProductionDef, UnresolvedMessage>& unresolvedMessages();
};

class FUNDIX_EXPORT ProductionDef::Impl : public ReferableDef::Impl {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  ProductionDef This() const noexcept { return ProductionDef(const_cast<Impl*>(this)); }
  void setKey(const std::u16string& value) override;

  const std::u16string& getProducerClass() const { return m_producerClass; }
  void setProducerClass(const std::u16string& value);

  bool hasContributors() const { return !m_contributors.empty(); }
  const kd::zero::PrimitiveSequence<GlobalNodeRef>& getContributors() const {
    return m_contributors;
  }
  kd::zero::PrimitiveSequence<GlobalNodeRef>& getContributorsMutable() { return m_contributors; }

  const qxArray* getConstructorArgs() const { return m_constructorArgs.get(); }
  void setConstructorArgs(const qxArray* value);

  bool hasInitialState() const { return static_cast<bool>(m_initialState); }
  runtime::ProductionState getInitialState() const;
  void setInitialState(const runtime::ProductionState& value);
  void basicSetInitialState(const runtime::ProductionState& value);

 protected:
  static const members::Attribute<std::u16string> kProducerClass;
  static const members::ValueList<GlobalNodeRef> kContributors;
  static const members::HostArray kConstructorArgs;
  static const members::Reference kInitialState;

 private:
  std::u16string m_producerClass;
  kd::zero::PrimitiveSequence<GlobalNodeRef> m_contributors;
  hobj::PropertyArray m_constructorArgs;
  kd::zero::ModelElement m_initialState;
};

class FUNDIX_EXPORT ProductionDef::Impl::BuilderImpl : public ReferableDef::Impl::BuilderImpl {
 public:
  using ReferableDef::Impl::BuilderImpl::BuilderImpl;

  void doSetProducerClass(const std::u16string& value);
  std::u16string getProducerClass() const;

  void doAddContributors(const GlobalNodeRef& value);
  void doAddContributors(std::initializer_list<GlobalNodeRef> values);
  void doClearContributors();

  void doSetConstructorArgs(const qxArray* value);
  const qxArray* getConstructorArgs() const;

  void doSetInitialState(const runtime::ProductionState& value);
};

template <class Self, class Levels>
class FUNDIX_EXPORT ProductionDef::Impl::BuilderBase
    : public ReferableDef::Impl::BuilderBase<Self, Levels> {
  using Base = ReferableDef::Impl::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& setProducerClass(const std::u16string& value) {
    this->doSetProducerClass(value);
    return this->mark(kProducerClass);
  }
  Self& addContributors(const GlobalNodeRef& value) {
    this->doAddContributors(value);
    return this->mark(kContributors);
  }
  Self& addContributors(std::initializer_list<GlobalNodeRef> values) {
    this->doAddContributors(values);
    return this->mark(kContributors);
  }
  Self& setConstructorArgs(const qxArray* value) {
    this->doSetConstructorArgs(value);
    return this->mark(kConstructorArgs);
  }
  Self& setInitialState(const runtime::ProductionState& value) {
    this->doSetInitialState(value);
    return this->mark(kInitialState);
  }
};

class FUNDIX_EXPORT ProductionDef::Builder final : public members::ConcreteBuilder<ProductionDef> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT ProductionDef::Constrainables : public ReferableDef::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceRelation<runtime::ProductionState> initialState;
};

inline ProductionDef::ProductionDef(Impl* impl) noexcept : ReferableDef(impl) {}

inline auto ProductionDef::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto ProductionDef::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline const std::u16string& ProductionDef::getProducerClass() const {
  return (*this)->getProducerClass();
}

inline void ProductionDef::setProducerClass(const std::u16string& value) const {
  (*this)->setProducerClass(value);
}

inline bool ProductionDef::hasContributors() const { return (*this)->hasContributors(); }

inline const kd::zero::PrimitiveSequence<GlobalNodeRef>& ProductionDef::getContributors() const {
  return (*this)->getContributors();
}

inline kd::zero::PrimitiveSequence<GlobalNodeRef>& ProductionDef::getContributorsMutable() const {
  return (*this)->getContributorsMutable();
}

inline const qxArray* ProductionDef::getConstructorArgs() const {
  return (*this)->getConstructorArgs();
}

inline void ProductionDef::setConstructorArgs(const qxArray* value) const {
  (*this)->setConstructorArgs(value);
}

inline bool ProductionDef::hasInitialState() const { return (*this)->hasInitialState(); }

inline void ProductionDef::setInitialState(const runtime::ProductionState& value) const {
  (*this)->setInitialState(value);
}

}  // namespace vevidiri::internal::config::schema
