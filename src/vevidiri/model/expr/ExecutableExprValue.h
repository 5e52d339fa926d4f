// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Attribute.h"
#include "vevidiri/model/expr/ExprValue.h"

namespace vevidiri::internal::config::expr {

/// The base of the nodes whose value is found by evaluation.
class FUNDIX_EXPORT ExecutableExprValue : public ExprValue {
 public:
  class Impl;
  class Builder;  // Never defined: the class is abstract.
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<ExecutableExprValue>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static void create(const kd::zero::Model&, const kd::zero::Uuid& = {}) = delete;

  ExecutableExprValue() = default;
  explicit ExecutableExprValue(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// Whether the node takes part in evaluation.
  bool getActive() const;
  void setActive(bool value) const;

  static const kd::zero::query::AttributeOf<ExecutableExprValue, ExprType>& exprType();
  static const kd::zero::query::AttributeOf<ExecutableExprValue, ValueType>& staticType();
  static const kd::zero::query::AttributeOf<ExecutableExprValue, bool>& active();
};

class FUNDIX_EXPORT ExecutableExprValue::Impl : public ExprValue::Impl {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  ExecutableExprValue This() const noexcept { return ExecutableExprValue(const_cast<Impl*>(this)); }

  bool getActive() const { return m_active; }
  void setActive(bool value);

 protected:
  static const members::Attribute<bool> kActive;

 private:
  bool m_active = false;
};

class FUNDIX_EXPORT ExecutableExprValue::Impl::BuilderImpl : public ExprValue::Impl::BuilderImpl {
 public:
  using ExprValue::Impl::BuilderImpl::BuilderImpl;

  void doSetActive(bool value);
  bool getActive() const;
};

template <class Self, class Levels>
class FUNDIX_EXPORT ExecutableExprValue::Impl::BuilderBase
    : public ExprValue::Impl::BuilderBase<Self, Levels> {
  using Base = ExprValue::Impl::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& setActive(bool value) {
    this->doSetActive(value);
    return this->mark(kActive);
  }
};

class FUNDIX_EXPORT ExecutableExprValue::Constrainables : public ExprValue::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceAttribute<bool> active;
};

inline ExecutableExprValue::ExecutableExprValue(Impl* impl) noexcept : ExprValue(impl) {}

inline auto ExecutableExprValue::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto ExecutableExprValue::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline bool ExecutableExprValue::getActive() const { return (*this)->getActive(); }

inline void ExecutableExprValue::setActive(bool value) const { (*this)->setActive(value); }

}  // namespace vevidiri::internal::config::expr
