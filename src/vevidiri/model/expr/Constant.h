// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/model/expr/ExprValue.h"

namespace vevidiri::internal::config::expr {

/// The base of the nodes whose value is fixed.
class FUNDIX_EXPORT Constant : public ExprValue {
 public:
  class Impl;
  class Builder;  // Never defined: the class is abstract.
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<Constant>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static void create(const kd::zero::Model&, const kd::zero::Uuid& = {}) = delete;

  Constant() = default;
  explicit Constant(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  static const kd::zero::query::AttributeOf<Constant, ExprType>& exprType();
  static const kd::zero::query::AttributeOf<Constant, ValueType>& staticType();
};

class FUNDIX_EXPORT Constant::Impl : public ExprValue::Impl {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  Constant This() const noexcept { return Constant(const_cast<Impl*>(this)); }

 protected:
  void redefineDefaults() override;
};

class FUNDIX_EXPORT Constant::Impl::BuilderImpl : public ExprValue::Impl::BuilderImpl {
 public:
  using ExprValue::Impl::BuilderImpl::BuilderImpl;
};

template <class Self, class Levels>
class FUNDIX_EXPORT Constant::Impl::BuilderBase
    : public ExprValue::Impl::BuilderBase<Self, Levels> {
  using Base = ExprValue::Impl::BuilderBase<Self, Levels>;

 public:
  using Base::Base;
};

class FUNDIX_EXPORT Constant::Constrainables : public ExprValue::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);
};

inline Constant::Constant(Impl* impl) noexcept : ExprValue(impl) {}

inline auto Constant::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto Constant::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

}  // namespace vevidiri::internal::config::expr
