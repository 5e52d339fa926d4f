// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/model/schema/ReferableDef.h"

namespace vevidiri::internal::config::schema {

/// The definition of a service that other nodes may require.
class FUNDIX_EXPORT ServiceDef : public ReferableDef {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<ServiceDef>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static ServiceDef create(const kd::zero::Model& model, const kd::zero::Uuid& uuid = {});

  ServiceDef() = default;
  explicit ServiceDef(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  static const kd::zero::query::AttributeOf<ServiceDef, std::uint32_t>& ordinal();
  static const kd::zero::query::RelationOf<ServiceDef, UnresolvedMessage>& unresolvedMessages();
};

class FUNDIX_EXPORT ServiceDef::Impl : public ReferableDef::Impl {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  ServiceDef This() const noexcept { return ServiceDef(const_cast<Impl*>(this)); }
  void setKey(const std::u16string& value) override;
};

class FUNDIX_EXPORT ServiceDef::Impl::BuilderImpl : public ReferableDef::Impl::BuilderImpl {
 public:
  using ReferableDef::Impl::BuilderImpl::BuilderImpl;
};

template <class Self, class Levels>
class FUNDIX_EXPORT ServiceDef::Impl::BuilderBase
    : public ReferableDef::Impl::BuilderBase<Self, Levels> {
  using Base = ReferableDef::Impl::BuilderBase<Self, Levels>;

 public:
  using Base::Base;
};

class FUNDIX_EXPORT ServiceDef::Builder final : public members::ConcreteBuilder<ServiceDef> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT ServiceDef::Constrainables : public ReferableDef::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);
};

inline ServiceDef::ServiceDef(Impl* impl) noexcept : ReferableDef(impl) {}

inline auto ServiceDef::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto ServiceDef::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

}  // namespace vevidiri::internal::config::schema
