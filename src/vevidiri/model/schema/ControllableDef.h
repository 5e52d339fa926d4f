// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Attribute.h"
#include "vevidiri/members/Children.h"
#include "vevidiri/members/ValueList.h"
#include "vevidiri/model/schema/EvalDef.h"
#include "vevidiri/model/schema/GlobalNodeRef.h"
#include "vevidiri/model/schema/ReferableDef.h"

namespace vevidiri::internal::config::schema {

class ControllerRef;
class FollowsDef;

/// The base of the definitions whose state is driven by logic and controllers.
class FUNDIX_EXPORT ControllableDef : public ReferableDef {
 public:
  class Impl;
  class Builder;  // Never defined: the class is abstract.
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<ControllableDef>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static void create(const kd::zero::Model&, const kd::zero::Uuid& = {}) = delete;

  ControllableDef() = default;
  explicit ControllableDef(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The nodes that it depends on.
  bool hasRequires() const;
  const kd::zero::PrimitiveSequence<GlobalNodeRef>& getRequires() const;
  kd::zero::PrimitiveSequence<GlobalNodeRef>& getRequiresMutable() const;

  /// The code that computes its attributes.
  bool hasLogic() const;
  const kd::zero::PrimitiveSequence<EvalDef>& getLogic() const;
  kd::zero::PrimitiveSequence<EvalDef>& getLogicMutable() const;

  /// The controllers that act on it.
  bool hasControllers() const;
  const kd::zero::ElementSequence<ControllerRef>& getControllers() const;
  kd::zero::ElementSequence<ControllerRef>& getControllersMutable() const;
  ControllerRef createIntoControllers(members::BuilderWrapper<ControllerRef> child,
      const kd::zero::Uuid& uuid = {}) const;

  /// The expressions that its attributes follow.
  bool hasFollows() const;
  const kd::zero::ElementSequence<FollowsDef>& getFollows() const;
  kd::zero::ElementSequence<FollowsDef>& getFollowsMutable() const;
  FollowsDef createIntoFollows(members::BuilderWrapper<FollowsDef> child,
      const kd::zero::Uuid& uuid = {}) const;

  /// Whether it is initialised while the schema is built.
  bool getInitDuringBuild() const;
  void setInitDuringBuild(bool value) const;

  static const kd::zero::query::AttributeOf<ControllableDef, std::uint32_t>& ordinal();
  static const kd::zero::query::AttributeOf<ControllableDef, bool>& initDuringBuild();
  static const kd::zero::query::RelationOf<ControllableDef, UnresolvedMessage>&
      unresolvedMessages();
  static const kd::zero::query::RelationOf<ControllableDef, ControllerRef>& controllers();
  static const kd::zero::query::RelationOf<ControllableDef, FollowsDef>& follows();
};

class FUNDIX_EXPORT ControllableDef::Impl : public ReferableDef::Impl {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  ControllableDef This() const noexcept { return ControllableDef(const_cast<Impl*>(this)); }

  bool hasRequires() const { return !m_requires.empty(); }
  const kd::zero::PrimitiveSequence<GlobalNodeRef>& getRequires() const { return m_requires; }
  kd::zero::PrimitiveSequence<GlobalNodeRef>& getRequiresMutable() { return m_requires; }

  bool hasLogic() const { return !m_logic.empty(); }
  const kd::zero::PrimitiveSequence<EvalDef>& getLogic() const { return m_logic; }
  kd::zero::PrimitiveSequence<EvalDef>& getLogicMutable() { return m_logic; }

  bool hasControllers() const { return !m_controllers.empty(); }
  const kd::zero::ElementSequence<ControllerRef>& getControllers() const;
  kd::zero::ElementSequence<ControllerRef>& getControllersMutable();
  ControllerRef createIntoControllers(members::BuilderWrapper<ControllerRef> child,
      const kd::zero::Uuid& uuid);

  bool hasFollows() const { return !m_follows.empty(); }
  const kd::zero::ElementSequence<FollowsDef>& getFollows() const;
  kd::zero::ElementSequence<FollowsDef>& getFollowsMutable();
  FollowsDef createIntoFollows(members::BuilderWrapper<FollowsDef> child,
      const kd::zero::Uuid& uuid);

  bool getInitDuringBuild() const { return m_initDuringBuild; }
  void setInitDuringBuild(bool value);

 protected:
  static const members::ValueList<GlobalNodeRef> kRequires;
  static const members::ValueList<EvalDef> kLogic;
  static const members::Children kControllers;
  static const members::Children kFollows;
  static const members::Attribute<bool> kInitDuringBuild;

 private:
  kd::zero::PrimitiveSequence<GlobalNodeRef> m_requires;
  kd::zero::PrimitiveSequence<EvalDef> m_logic;
  kd::zero::ElementSequence<ControllerRef> m_controllers;
  kd::zero::ElementSequence<FollowsDef> m_follows;
  bool m_initDuringBuild = false;
};

class FUNDIX_EXPORT ControllableDef::Impl::BuilderImpl : public ReferableDef::Impl::BuilderImpl {
 public:
  using ReferableDef::Impl::BuilderImpl::BuilderImpl;

  void doAddRequires(const GlobalNodeRef& value);
  void doAddRequires(std::initializer_list<GlobalNodeRef> values);
  void doClearRequires();

  void doAddLogic(const EvalDef& value);
  void doAddLogic(std::initializer_list<EvalDef> values);
  void doClearLogic();

  void doAddControllers(std::unique_ptr<kd::zero::ModelElement::Builder> child);
  void doClearControllers();

  void doAddFollows(std::unique_ptr<kd::zero::ModelElement::Builder> child);
  void doClearFollows();

  void doSetInitDuringBuild(bool value);
  bool getInitDuringBuild() const;
};

template <class Self, class Levels>
class FUNDIX_EXPORT ControllableDef::Impl::BuilderBase
    : public ReferableDef::Impl::BuilderBase<Self, Levels> {
  using Base = ReferableDef::Impl::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& addRequires(const GlobalNodeRef& value) {
    this->doAddRequires(value);
    return this->mark(kRequires);
  }
  Self& addRequires(std::initializer_list<GlobalNodeRef> values) {
    this->doAddRequires(values);
    return this->mark(kRequires);
  }
  Self& addLogic(const EvalDef& value) {
    this->doAddLogic(value);
    return this->mark(kLogic);
  }
  Self& addLogic(std::initializer_list<EvalDef> values) {
    this->doAddLogic(values);
    return this->mark(kLogic);
  }
  Self& addControllers(members::BuilderWrapper<ControllerRef> child) {
    this->doAddControllers(child->clone());
    return this->mark(kControllers);
  }
  Self& addFollows(members::BuilderWrapper<FollowsDef> child) {
    this->doAddFollows(child->clone());
    return this->mark(kFollows);
  }
  Self& setInitDuringBuild(bool value) {
    this->doSetInitDuringBuild(value);
    return this->mark(kInitDuringBuild);
  }
};

class FUNDIX_EXPORT ControllableDef::Constrainables : public ReferableDef::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceAttribute<bool> initDuringBuild;
  kd::zero::query::InstanceRelation<ControllerRef> controllers;
  kd::zero::query::InstanceRelation<FollowsDef> follows;
};

inline ControllableDef::ControllableDef(Impl* impl) noexcept : ReferableDef(impl) {}

inline auto ControllableDef::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto ControllableDef::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline bool ControllableDef::hasRequires() const { return (*this)->hasRequires(); }

inline const kd::zero::PrimitiveSequence<GlobalNodeRef>& ControllableDef::getRequires() const {
  return (*this)->getRequires();
}

inline kd::zero::PrimitiveSequence<GlobalNodeRef>& ControllableDef::getRequiresMutable() const {
  return (*this)->getRequiresMutable();
}

inline bool ControllableDef::hasLogic() const { return (*this)->hasLogic(); }

inline const kd::zero::PrimitiveSequence<EvalDef>& ControllableDef::getLogic() const {
  return (*this)->getLogic();
}

inline kd::zero::PrimitiveSequence<EvalDef>& ControllableDef::getLogicMutable() const {
  return (*this)->getLogicMutable();
}

inline bool ControllableDef::hasControllers() const { return (*this)->hasControllers(); }

inline const kd::zero::ElementSequence<ControllerRef>& ControllableDef::getControllers() const {
  return (*this)->getControllers();
}

inline kd::zero::ElementSequence<ControllerRef>& ControllableDef::getControllersMutable() const {
  return (*this)->getControllersMutable();
}

inline bool ControllableDef::hasFollows() const { return (*this)->hasFollows(); }

inline const kd::zero::ElementSequence<FollowsDef>& ControllableDef::getFollows() const {
  return (*this)->getFollows();
}

inline kd::zero::ElementSequence<FollowsDef>& ControllableDef::getFollowsMutable() const {
  return (*this)->getFollowsMutable();
}

inline bool ControllableDef::getInitDuringBuild() const { return (*this)->getInitDuringBuild(); }

inline void ControllableDef::setInitDuringBuild(bool value) const {
  (*this)->setInitDuringBuild(value);
}

}  // namespace vevidiri::internal::config::schema
