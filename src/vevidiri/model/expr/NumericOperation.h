// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Attribute.h"
#include "vevidiri/model/expr/Operation.h"

namespace vevidiri::internal::config::expr {

/// An operation whose result is a number.
class FUNDIX_EXPORT NumericOperation : public Operation {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<NumericOperation>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static NumericOperation create(const kd::zero::Model& model, const kd::zero::Uuid& uuid = {});

  NumericOperation() = default;
  explicit NumericOperation(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The latest result.
  double getValue() const;
  void setValue(double value) const;

  static const kd::zero::query::AttributeOf<NumericOperation, ExprType>& exprType();
  static const kd::zero::query::AttributeOf<NumericOperation, ValueType>& staticType();
  static const kd::zero::query::AttributeOf<NumericOperation, bool>& active();
  static const kd::zero::query::AttributeOf<NumericOperation, Operator>& operator_();
  static const kd::zero::query::AttributeOf<NumericOperation, double>& arity();
  static const kd::zero::query::AttributeOf<NumericOperation, double>& value();
  static const kd::zero::query::RelationOf<NumericOperation, ExprValue>& operands();
};

class FUNDIX_EXPORT NumericOperation::Impl : public Operation::Impl {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  NumericOperation This() const noexcept { return NumericOperation(const_cast<Impl*>(this)); }

  double getValue() const { return m_value; }
  void setValue(double value);

 protected:
  void redefineDefaults() override;

  static const members::Attribute<double> kValue;

 private:
  double m_value = 0.0;
};

class FUNDIX_EXPORT NumericOperation::Impl::BuilderImpl : public Operation::Impl::BuilderImpl {
 public:
  using Operation::Impl::BuilderImpl::BuilderImpl;

  void doSetValue(double value);
  double getValue() const;
};

template <class Self, class Levels>
class FUNDIX_EXPORT NumericOperation::Impl::BuilderBase
    : public Operation::Impl::BuilderBase<Self, Levels> {
  using Base = Operation::Impl::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& setValue(double value) {
    this->doSetValue(value);
    return this->mark(kValue);
  }
};

class FUNDIX_EXPORT NumericOperation::Builder final
    : public members::ConcreteBuilder<NumericOperation> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT NumericOperation::Constrainables : public Operation::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceAttribute<double> value;
};

inline NumericOperation::NumericOperation(Impl* impl) noexcept : Operation(impl) {}

inline auto NumericOperation::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto NumericOperation::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline double NumericOperation::getValue() const { return (*this)->getValue(); }

inline void NumericOperation::setValue(double value) const { (*this)->setValue(value); }

}  // namespace vevidiri::internal::config::expr
