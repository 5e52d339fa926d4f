// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Reference.h"
#include "vevidiri/model/schema/InternalDef.h"

namespace vevidiri::internal::config::runtime {
class TagState;
}  // namespace vevidiri::internal::config::runtime

namespace vevidiri::internal::config::schema {

/// The definition of a tag.
class FUNDIX_EXPORT TagDef : public InternalDef {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<TagDef>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static TagDef create(const kd::zero::Model& model, const kd::zero::Uuid& uuid = {});

  TagDef() = default;
  explicit TagDef(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The state in which it starts.
  bool hasInitialState() const;
  runtime::TagState getInitialState() const;
  void setInitialState(const runtime::TagState& value) const;

  static const kd::zero::query::AttributeOf<TagDef, std::u16string>& id();
  static const kd::zero::query::RelationOf<TagDef, runtime::TagState>& initialState();
  static const kd::zero::query::RelationOf<TagDef, UnresolvedMessage>& unresolvedMessages();
};

class FUNDIX_EXPORT TagDef::Impl : public InternalDef::Impl {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  TagDef This() const noexcept { return TagDef(const_cast<Impl*>(this)); }
  void setId(const std::u16string& value) override;

  bool hasInitialState() const { return static_cast<bool>(m_initialState); }
  runtime::TagState getInitialState() const;
  void setInitialState(const runtime::TagState& value);
  void basicSetInitialState(const runtime::TagState& value);

 protected:
  static const members::Reference kInitialState;

 private:
  kd::zero::ModelElement m_initialState;
};

class FUNDIX_EXPORT TagDef::Impl::BuilderImpl : public InternalDef::Impl::BuilderImpl {
 public:
  using InternalDef::Impl::BuilderImpl::BuilderImpl;

  void doSetInitialState(const runtime::TagState& value);
};

template <class Self, class Levels>
class FUNDIX_EXPORT TagDef::Impl::BuilderBase
    : public InternalDef::Impl::BuilderBase<Self, Levels> {
  using Base = InternalDef::Impl::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& setInitialState(const runtime::TagState& value) {
    this->doSetInitialState(value);
    return this->mark(kInitialState);
  }
};

class FUNDIX_EXPORT TagDef::Builder final : public members::ConcreteBuilder<TagDef> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT TagDef::Constrainables : public InternalDef::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceRelation<runtime::TagState> initialState;
};

inline TagDef::TagDef(Impl* impl) noexcept : InternalDef(impl) {}

inline auto TagDef::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto TagDef::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline bool TagDef::hasInitialState() const { return (*this)->hasInitialState(); }

inline void TagDef::setInitialState(const runtime::TagState& value) const {
  (*this)->setInitialState(value);
}

}  // namespace vevidiri::internal::config::schema
