// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Attribute.h"
#include "vevidiri/members/Reference.h"
#include "vevidiri/members/ValueList.h"
#include "vevidiri/model/schema/InternalDef.h"

namespace vevidiri::internal::config::runtime {
class PerspectiveState;
}  // namespace vevidiri::internal::config::runtime

namespace vevidiri::internal::config::schema {

/// The definition of a selection of nodes that serves one purpose.
class FUNDIX_EXPORT PerspectiveDef : public InternalDef {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<PerspectiveDef>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static PerspectiveDef create(const kd::zero::Model& model, const kd::zero::Uuid& uuid = {});

  PerspectiveDef() = default;
  explicit PerspectiveDef(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The state in which it starts.
  bool hasInitialState() const;
  runtime::PerspectiveState getInitialState() const;
  void setInitialState(const runtime::PerspectiveState& value) const;

  /// The ordinals of the nodes that it includes.
  bool hasMemberOrdinals() const;
  const kd::zero::PrimitiveSequence<std::uint32_t>& getMemberOrdinals() const;
  kd::zero::PrimitiveSequence<std::uint32_t>& getMemberOrdinalsMutable() const;

  /// The identifier of its main profile.
  const std::u16string& getMainProfileId() const;
  void setMainProfileId(const std::u16string& value) const;

  static const kd::zero::query::AttributeOf<PerspectiveDef, std::u16string>& id();
  static const kd::zero::query::AttributeOf<PerspectiveDef, std::u16string>& mainProfileId();
  static const kd::zero::query::RelationOf<PerspectiveDef, runtime::PerspectiveState>&
      initialState();
  static const kd::zero::query::RelationOf<PerspectiveDef, UnresolvedMessage>& unresolvedMessages();
};

class FUNDIX_EXPORT PerspectiveDef::Impl : public InternalDef::Impl {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  PerspectiveDef This() const noexcept { return PerspectiveDef(const_cast<Impl*>(this)); }
  void setId(const std::u16string& value) override;

  bool hasInitialState() const { return static_cast<bool>(m_initialState); }
  runtime::PerspectiveState getInitialState() const;
  void setInitialState(const runtime::PerspectiveState& value);
  void basicSetInitialState(const runtime::PerspectiveState& value);

  bool hasMemberOrdinals() const { return !m_memberOrdinals.empty(); }
  const kd::zero::PrimitiveSequence<std::uint32_t>& getMemberOrdinals() const {
    return m_memberOrdinals;
  }
  kd::zero::PrimitiveSequence<std::uint32_t>& getMemberOrdinalsMutable() {
    return m_memberOrdinals;
  }

  const std::u16string& getMainProfileId() const { return m_mainProfileId; }
  void setMainProfileId(const std::u16string& value);

 protected:
  static const members::Reference kInitialState;
  static const members::ValueList<std::uint32_t> kMemberOrdinals;
  static const members::Attribute<std::u16string> kMainProfileId;

 private:
  kd::zero::ModelElement m_initialState;
  kd::zero::PrimitiveSequence<std::uint32_t> m_memberOrdinals;
  std::u16string m_mainProfileId;
};

class FUNDIX_EXPORT PerspectiveDef::Impl::BuilderImpl : public InternalDef::Impl::BuilderImpl {
 public:
  using InternalDef::Impl::BuilderImpl::BuilderImpl;

  void doSetInitialState(const runtime::PerspectiveState& value);

  void doAddMemberOrdinals(std::uint32_t value);
  void doAddMemberOrdinals(std::initializer_list<std::uint32_t> values);
  void doClearMemberOrdinals();

  void doSetMainProfileId(const std::u16string& value);
  std::u16string getMainProfileId() const;
};

template <class Self, class Levels>
class FUNDIX_EXPORT PerspectiveDef::Impl::BuilderBase
    : public InternalDef::Impl::BuilderBase<Self, Levels> {
  using Base = InternalDef::Impl::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& setInitialState(const runtime::PerspectiveState& value) {
    this->doSetInitialState(value);
    return this->mark(kInitialState);
  }
  Self& addMemberOrdinals(std::uint32_t value) {
    this->doAddMemberOrdinals(value);
    return this->mark(kMemberOrdinals);
  }
  Self& addMemberOrdinals(std::initializer_list<std::uint32_t> values) {
    this->doAddMemberOrdinals(values);
    return this->mark(kMemberOrdinals);
  }
  Self& setMainProfileId(const std::u16string& value) {
    this->doSetMainProfileId(value);
    return this->mark(kMainProfileId);
  }
};

class FUNDIX_EXPORT PerspectiveDef::Builder final
    : public members::ConcreteBuilder<PerspectiveDef> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT PerspectiveDef::Constrainables : public InternalDef::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceAttribute<std::u16string> mainProfileId;
  kd::zero::query::InstanceRelation<runtime::PerspectiveState> initialState;
};

inline PerspectiveDef::PerspectiveDef(Impl* impl) noexcept : InternalDef(impl) {}

inline auto PerspectiveDef::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto PerspectiveDef::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline bool PerspectiveDef::hasInitialState() const { return (*this)->hasInitialState(); }

inline void PerspectiveDef::setInitialState(const runtime::PerspectiveState& value) const {
  (*this)->setInitialState(value);
}

inline bool PerspectiveDef::hasMemberOrdinals() const { return (*this)->hasMemberOrdinals(); }

inline const kd::zero::PrimitiveSequence<std::uint32_t>& PerspectiveDef::getMemberOrdinals() const {
  return (*this)->getMemberOrdinals();
}

inline kd::zero::PrimitiveSequence<std::uint32_t>&
    PerspectiveDef::getMemberOrdinalsMutable() const {
  return (*this)->getMemberOrdinalsMutable();
}

inline const std::u16string& PerspectiveDef::getMainProfileId() const {
  return (*this)->getMainProfileId();
}

inline void PerspectiveDef::setMainProfileId(const std::u16string& value) const {
  (*this)->setMainProfileId(value);
}

}  // namespace vevidiri::internal::config::schema
