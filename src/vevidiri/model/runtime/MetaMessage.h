// Generated from metamodel/runtime.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri_form/model/form/DecoratedMessage.h"

namespace vevidiri::internal::config::runtime {

/// A message that a configuration, a category or a parameter owns.
class FUNDIX_EXPORT MetaMessage : public dozedoro::internal::form::model::DecoratedMessage {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<MetaMessage>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static MetaMessage create(const kd::zero::Model& model, const kd::zero::Uuid& uuid = {});

  MetaMessage() = default;
  explicit MetaMessage(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  static const kd::zero::query::AttributeOf<MetaMessage, bool>& sticky();
};

class FUNDIX_EXPORT MetaMessage::Impl
    : public dozedoro::internal::form::model::DecoratedMessage::Impl {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  MetaMessage This() const noexcept { return MetaMessage(const_cast<Impl*>(this)); }
};

class FUNDIX_EXPORT MetaMessage::Impl::BuilderImpl
    : public dozedoro::internal::form::model::DecoratedMessage::Impl::BuilderImpl {
 public:
  using dozedoro::internal::form::model::DecoratedMessage::Impl::BuilderImpl::BuilderImpl;
};

template <class Self, class Levels>
class FUNDIX_EXPORT MetaMessage::Impl::BuilderBase
    : public dozedoro::internal::form::model::DecoratedMessage::Impl::BuilderBase<Self, Levels> {
  using Base = dozedoro::internal::form::model::DecoratedMessage::Impl::BuilderBase<Self, Levels>;

 public:
  using Base::Base;
};

class FUNDIX_EXPORT MetaMessage::Builder final : public members::ConcreteBuilder<MetaMessage> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT MetaMessage::Constrainables
    : public dozedoro::internal::form::model::DecoratedMessage::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);
};

inline MetaMessage::MetaMessage(Impl* impl) noexcept
    : dozedoro::internal::form::model::DecoratedMessage(impl) {}

inline auto MetaMessage::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto MetaMessage::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

}  // namespace vevidiri::internal::config::runtime
