// Generated from metamodel/runtime.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Attribute.h"
#include "vevidiri/members/References.h"
#include "vevidiri/members/View.h"
#include "vevidiri/model/runtime/GenericUserVisibleState.h"

namespace vevidiri::internal::config::runtime {

class ControllableState;
class ParamState;

/// A selection of the parameters and categories that serves one purpose.
class FUNDIX_EXPORT PerspectiveState : public GenericUserVisibleState {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<PerspectiveState>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static PerspectiveState create(const kd::zero::Model& model, const kd::zero::Uuid& uuid = {});

  PerspectiveState() = default;
  explicit PerspectiveState(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// What the perspective includes.
  bool hasMembers() const;
  const kd::zero::UnorderedElementSet<ControllableState>& getMembers() const;
  kd::zero::UnorderedElementSet<ControllableState>& getMembersMutable() const;

  /// The parameters among the members.
  bool hasMemberParams() const;
  const kd::zero::SubsettedElementSet<ParamState, kd::zero::UnorderedElementSet<ControllableState>>&
      getMemberParams() const;
  kd::zero::SubsettedElementSet<ParamState, kd::zero::UnorderedElementSet<ControllableState>>&
      getMemberParamsMutable() const;

  /// Whether it is the perspective in use.
  bool getIsActive() const;
  void setIsActive(bool value) const;

  /// Whether it is the one to start with.
  bool getIsDefault() const;
  void setIsDefault(bool value) const;

  static const kd::zero::query::AttributeOf<PerspectiveState, bool>& enabled();
  static const kd::zero::query::AttributeOf<PerspectiveState, bool>& visible();
  static const kd::zero::query::AttributeOf<PerspectiveState, std::u16string>& id();
  static const kd::zero::query::AttributeOf<PerspectiveState, bool>& isActive();
  static const kd::zero::query::AttributeOf<PerspectiveState, bool>& isDefault();
  static const kd::zero::query::RelationOf<PerspectiveState, Metadata>& metadata();
  static const kd::zero::query::RelationOf<PerspectiveState, ControllableState>& members();
};

class FUNDIX_EXPORT PerspectiveState::Impl : public GenericUserVisibleState::Impl {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  PerspectiveState This() const noexcept { return PerspectiveState(const_cast<Impl*>(this)); }
  void setId(const std::u16string& value) override;

  bool hasMembers() const { return !m_members.empty(); }
  const kd::zero::UnorderedElementSet<ControllableState>& getMembers() const;
  kd::zero::UnorderedElementSet<ControllableState>& getMembersMutable();

  bool hasMemberParams() const { return !m_memberParams.empty(); }
  const kd::zero::SubsettedElementSet<ParamState, kd::zero::UnorderedElementSet<ControllableState>>&
      getMemberParams() const {
    return m_memberParams;
  }
  kd::zero::SubsettedElementSet<ParamState, kd::zero::UnorderedElementSet<ControllableState>>&
      getMemberParamsMutable() {
    return m_memberParams;
  }

  bool getIsActive() const { return m_isActive; }
  void setIsActive(bool value);

  bool getIsDefault() const { return m_isDefault; }
  void setIsDefault(bool value);

 protected:
  static const members::References kMembers;
  static const members::View kMemberParams;
  static const members::Attribute<bool> kIsActive;
  static const members::Attribute<bool> kIsDefault;

 private:
  kd::zero::UnorderedElementSet<ControllableState> m_members;
  kd::zero::SubsettedElementSet<ParamState, kd::zero::UnorderedElementSet<ControllableState>>
      m_memberParams;
  bool m_isActive = false;
  bool m_isDefault = false;
};

class FUNDIX_EXPORT PerspectiveState::Impl::BuilderImpl
    : public GenericUserVisibleState::Impl::BuilderImpl {
 public:
  using GenericUserVisibleState::Impl::BuilderImpl::BuilderImpl;

  void doAddMembers(const ControllableState& value);
  void doClearMembers();

  void doSetIsActive(bool value);
  bool getIsActive() const;

  void doSetIsDefault(bool value);
  bool getIsDefault() const;
};

template <class Self, class Levels>
class FUNDIX_EXPORT PerspectiveState::Impl::BuilderBase
    : public GenericUserVisibleState::Impl::BuilderBase<Self, Levels> {
  using Base = GenericUserVisibleState::Impl::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& addMembers(const ControllableState& value) {
    this->doAddMembers(value);
    return this->mark(kMembers);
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

class FUNDIX_EXPORT PerspectiveState::Builder final
    : public members::ConcreteBuilder<PerspectiveState> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT PerspectiveState::Constrainables
    : public GenericUserVisibleState::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceAttribute<bool> isActive;
  kd::zero::query::InstanceAttribute<bool> isDefault;
  kd::zero::query::InstanceRelation<ControllableState> members;
};

inline PerspectiveState::PerspectiveState(Impl* impl) noexcept : GenericUserVisibleState(impl) {}

inline auto PerspectiveState::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto PerspectiveState::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline bool PerspectiveState::hasMembers() const { return (*this)->hasMembers(); }

inline const kd::zero::UnorderedElementSet<ControllableState>&
    PerspectiveState::getMembers() const {
  return (*this)->getMembers();
}

inline kd::zero::UnorderedElementSet<ControllableState>&
    PerspectiveState::getMembersMutable() const {
  return (*this)->getMembersMutable();
}

inline bool PerspectiveState::hasMemberParams() const { return (*this)->hasMemberParams(); }

inline const kd::zero::SubsettedElementSet<ParamState,
    kd::zero::UnorderedElementSet<ControllableState>>& PerspectiveState::getMemberParams() const {
  return (*this)->getMemberParams();
}

inline kd::zero::SubsettedElementSet<ParamState, kd::zero::UnorderedElementSet<ControllableState>>&
    PerspectiveState::getMemberParamsMutable() const {
  return (*this)->getMemberParamsMutable();
}

inline bool PerspectiveState::getIsActive() const { return (*this)->getIsActive(); }

inline void PerspectiveState::setIsActive(bool value) const { (*this)->setIsActive(value); }

inline bool PerspectiveState::getIsDefault() const { return (*this)->getIsDefault(); }

inline void PerspectiveState::setIsDefault(bool value) const { (*this)->setIsDefault(value); }

}  // namespace vevidiri::internal::config::runtime
