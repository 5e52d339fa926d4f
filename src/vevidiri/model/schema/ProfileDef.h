// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Attribute.h"
#include "vevidiri/members/Reference.h"
#include "vevidiri/model/schema/InternalDef.h"

namespace vevidiri::internal::config::runtime {
class ProfileState;
}  // namespace vevidiri::internal::config::runtime

namespace vevidiri::internal::config::schema {

/// The definition of a profile.
class FUNDIX_EXPORT ProfileDef : public InternalDef {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<ProfileDef>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static ProfileDef create(const kd::zero::Model& model, const kd::zero::Uuid& uuid = {});

  ProfileDef() = default;
  explicit ProfileDef(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The state in which it starts.
  bool hasInitialState() const;
  runtime::ProfileState getInitialState() const;
  void setInitialState(const runtime::ProfileState& value) const;

  /// The identifier of the perspective that it belongs to.
  const std::u16string& getPerspectiveId() const;
  void setPerspectiveId(const std::u16string& value) const;

  static const kd::zero::query::AttributeOf<ProfileDef, std::u16string>& id();
  static const kd::zero::query::AttributeOf<ProfileDef, std::u16string>& perspectiveId();
  static const kd::zero::query::RelationOf<ProfileDef, runtime::ProfileState>& initialState();
  static const kd::zero::query::RelationOf<ProfileDef, UnresolvedMessage>& unresolvedMessages();
};

class FUNDIX_EXPORT ProfileDef::Impl : public InternalDef::Impl {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  ProfileDef This() const noexcept { return ProfileDef(const_cast<Impl*>(this)); }
  void setId(const std::u16string& value) override;

  bool hasInitialState() const { return static_cast<bool>(m_initialState); }
  runtime::ProfileState getInitialState() const;
  void setInitialState(const runtime::ProfileState& value);
  void basicSetInitialState(const runtime::ProfileState& value);

  const std::u16string& getPerspectiveId() const { return m_perspectiveId; }
  void setPerspectiveId(const std::u16string& value);

 protected:
  static const members::Reference kInitialState;
  static const members::Attribute<std::u16string> kPerspectiveId;

 private:
  kd::zero::ModelElement m_initialState;
  std::u16string m_perspectiveId;
};

class FUNDIX_EXPORT ProfileDef::Impl::BuilderImpl : public InternalDef::Impl::BuilderImpl {
 public:
  using InternalDef::Impl::BuilderImpl::BuilderImpl;

  void doSetInitialState(const runtime::ProfileState& value);

  void doSetPerspectiveId(const std::u16string& value);
  std::u16string getPerspectiveId() const;
};

template <class Self, class Levels>
class FUNDIX_EXPORT ProfileDef::Impl::BuilderBase
    : public InternalDef::Impl::BuilderBase<Self, Levels> {
  using Base = InternalDef::Impl::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& setInitialState(const runtime::ProfileState& value) {
    this->doSetInitialState(value);
    return this->mark(kInitialState);
  }
  Self& setPerspectiveId(const std::u16string& value) {
    this->doSetPerspectiveId(value);
    return this->mark(kPerspectiveId);
  }
};

class FUNDIX_EXPORT ProfileDef::Builder final : public members::ConcreteBuilder<ProfileDef> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT ProfileDef::Constrainables : public InternalDef::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceAttribute<std::u16string> perspectiveId;
  kd::zero::query::InstanceRelation<runtime::ProfileState> initialState;
};

inline ProfileDef::ProfileDef(Impl* impl) noexcept : InternalDef(impl) {}

inline auto ProfileDef::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto ProfileDef::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline bool ProfileDef::hasInitialState() const { return (*this)->hasInitialState(); }

inline void ProfileDef::setInitialState(const runtime::ProfileState& value) const {
  (*this)->setInitialState(value);
}

inline const std::u16string& ProfileDef::getPerspectiveId() const {
  return (*this)->getPerspectiveId();
}

inline void ProfileDef::setPerspectiveId(const std::u16string& value) const {
  (*this)->setPerspectiveId(value);
}

}  // namespace vevidiri::internal::config::schema
