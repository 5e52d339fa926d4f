// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Reference.h"
#include "vevidiri/members/ValueList.h"
#include "vevidiri/model/schema/ControllableDef.h"
#include "vevidiri/model/schema/GlobalNodeRef.h"

namespace vevidiri::internal::config::runtime {
class CategoryState;
}  // namespace vevidiri::internal::config::runtime

namespace vevidiri::internal::config::schema {

/// The definition of a group of parameters and further categories.
class FUNDIX_EXPORT CategoryDef : public ControllableDef {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<CategoryDef>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static CategoryDef create(const kd::zero::Model& model, const kd::zero::Uuid& uuid = {});

  CategoryDef() = default;
  explicit CategoryDef(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The state in which it starts.
  bool hasInitialState() const;
  runtime::CategoryState getInitialState() const;
  void setInitialState(const runtime::CategoryState& value) const;

  /// The nodes that it lists.
  bool hasContents() const;
  const kd::zero::PrimitiveSequence<GlobalNodeRef>& getContents() const;
  kd::zero::PrimitiveSequence<GlobalNodeRef>& getContentsMutable() const;

  /// The nodes below it at any depth.
  bool hasTransitiveContents() const;
  const kd::zero::PrimitiveSequence<GlobalNodeRef>& getTransitiveContents() const;
  kd::zero::PrimitiveSequence<GlobalNodeRef>& getTransitiveContentsMutable() const;

  static const kd::zero::query::AttributeOf<CategoryDef, std::uint32_t>& ordinal();
  static const kd::zero::query::AttributeOf<CategoryDef, bool>& initDuringBuild();
  static const kd::zero::query::RelationOf<CategoryDef, runtime::CategoryState>& initialState();
  static const kd::zero::query::RelationOf<CategoryDef, UnresolvedMessage>& unresolvedMessages();
  static const kd::zero::query::RelationOf<CategoryDef, ControllerRef>& controllers();
  static const kd::zero::query::RelationOf<CategoryDef, FollowsDef>& follows();
};

class FUNDIX_EXPORT CategoryDef::Impl : public ControllableDef::Impl {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  CategoryDef This() const noexcept { return CategoryDef(const_cast<Impl*>(this)); }

  bool hasInitialState() const { return static_cast<bool>(m_initialState); }
  runtime::CategoryState getInitialState() const;
  void setInitialState(const runtime::CategoryState& value);
  void basicSetInitialState(const runtime::CategoryState& value);

  bool hasContents() const { return !m_contents.empty(); }
  const kd::zero::PrimitiveSequence<GlobalNodeRef>& getContents() const { return m_contents; }
  kd::zero::PrimitiveSequence<GlobalNodeRef>& getContentsMutable() { return m_contents; }

  bool hasTransitiveContents() const { return !m_transitiveContents.empty(); }
  const kd::zero::PrimitiveSequence<GlobalNodeRef>& getTransitiveContents() const {
    return m_transitiveContents;
  }
  kd::zero::PrimitiveSequence<GlobalNodeRef>& getTransitiveContentsMutable() {
    return m_transitiveContents;
  }

 protected:
  static const members::Reference kInitialState;
  static const members::ValueList<GlobalNodeRef> kContents;
  static const members::ValueList<GlobalNodeRef> kTransitiveContents;

 private:
  kd::zero::ModelElement m_initialState;
  kd::zero::PrimitiveSequence<GlobalNodeRef> m_contents;
  kd::zero::PrimitiveSequence<GlobalNodeRef> m_transitiveContents;
};

class FUNDIX_EXPORT CategoryDef::Impl::BuilderImpl : public ControllableDef::Impl::BuilderImpl {
 public:
  using ControllableDef::Impl::BuilderImpl::BuilderImpl;

  void doSetInitialState(const runtime::CategoryState& value);

  void doAddContents(const GlobalNodeRef& value);
  void doAddContents(std::initializer_list<GlobalNodeRef> values);
  void doClearContents();

  void doAddTransitiveContents(const GlobalNodeRef& value);
  void doAddTransitiveContents(std::initializer_list<GlobalNodeRef> values);
  void doClearTransitiveContents();
};

template <class Self, class Levels>
class FUNDIX_EXPORT CategoryDef::Impl::BuilderBase
    : public ControllableDef::Impl::BuilderBase<Self, Levels> {
  using Base = ControllableDef::Impl::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& setInitialState(const runtime::CategoryState& value) {
    this->doSetInitialState(value);
    return this->mark(kInitialState);
  }
  Self& addContents(const GlobalNodeRef& value) {
    this->doAddContents(value);
    return this->mark(kContents);
  }
  Self& addContents(std::initializer_list<GlobalNodeRef> values) {
    this->doAddContents(values);
    return this->mark(kContents);
  }
  Self& addTransitiveContents(const GlobalNodeRef& value) {
    this->doAddTransitiveContents(value);
    return this->mark(kTransitiveContents);
  }
  Self& addTransitiveContents(std::initializer_list<GlobalNodeRef> values) {
    this->doAddTransitiveContents(values);
    return this->mark(kTransitiveContents);
  }
};

class FUNDIX_EXPORT CategoryDef::Builder final : public members::ConcreteBuilder<CategoryDef> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT CategoryDef::Constrainables : public ControllableDef::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceRelation<runtime::CategoryState> initialState;
};

inline CategoryDef::CategoryDef(Impl* impl) noexcept : ControllableDef(impl) {}

inline auto CategoryDef::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto CategoryDef::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline bool CategoryDef::hasInitialState() const { return (*this)->hasInitialState(); }

inline void CategoryDef::setInitialState(const runtime::CategoryState& value) const {
  (*this)->setInitialState(value);
}

inline bool CategoryDef::hasContents() const { return (*this)->hasContents(); }

inline const kd::zero::PrimitiveSequence<GlobalNodeRef>& CategoryDef::getContents() const {
  return (*this)->getContents();
}

inline kd::zero::PrimitiveSequence<GlobalNodeRef>& CategoryDef::getContentsMutable() const {
  return (*this)->getContentsMutable();
}

inline bool CategoryDef::hasTransitiveContents() const { return (*this)->hasTransitiveContents(); }

inline const kd::zero::PrimitiveSequence<GlobalNodeRef>&
    CategoryDef::getTransitiveContents() const {
  return (*this)->getTransitiveContents();
}

inline kd::zero::PrimitiveSequence<GlobalNodeRef>&
    CategoryDef::getTransitiveContentsMutable() const {
  return (*this)->getTransitiveContentsMutable();
}

}  // namespace vevidiri::internal::config::schema
