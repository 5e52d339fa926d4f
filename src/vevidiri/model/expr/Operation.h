// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Attribute.h"
#include "vevidiri/members/Children.h"
#include "vevidiri/model/expr/ExecutableExprValue.h"
#include "vevidiri/model/expr/Operator.h"

namespace vevidiri::internal::config::expr {

class ExprValue;

/// The base of the nodes that apply an operator to operands.
class FUNDIX_EXPORT Operation : public ExecutableExprValue {
 public:
  class Impl;
  class Builder;  // Never defined: the class is abstract.
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<Operation>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static void create(const kd::zero::Model&, const kd::zero::Uuid& = {}) = delete;

  Operation() = default;
  explicit Operation(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// What is done with the operands.
  Operator getOperator() const;
  void setOperator(const Operator& value) const;

  /// The operands from left to right.
  bool hasOperands() const;
  const kd::zero::ElementSequence<ExprValue>& getOperands() const;
  kd::zero::ElementSequence<ExprValue>& getOperandsMutable() const;
  ExprValue createIntoOperands(members::BuilderWrapper<ExprValue> child,
      const kd::zero::Uuid& uuid = {}) const;

  /// How many operands the operator takes.
  double getArity() const;
  void setArity(double value) const;

  static const kd::zero::query::AttributeOf<Operation, ExprType>& exprType();
  static const kd::zero::query::AttributeOf<Operation, ValueType>& staticType();
  static const kd::zero::query::AttributeOf<Operation, bool>& active();
  static const kd::zero::query::AttributeOf<Operation, Operator>& operator_();
  static const kd::zero::query::AttributeOf<Operation, double>& arity();
  static const kd::zero::query::RelationOf<Operation, ExprValue>& operands();
};

class FUNDIX_EXPORT Operation::Impl : public ExecutableExprValue::Impl {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  Operation This() const noexcept { return Operation(const_cast<Impl*>(this)); }

  Operator getOperator() const { return m_operator; }
  void setOperator(const Operator& value);

  bool hasOperands() const { return !m_operands.empty(); }
  const kd::zero::ElementSequence<ExprValue>& getOperands() const;
  kd::zero::ElementSequence<ExprValue>& getOperandsMutable();
  ExprValue createIntoOperands(members::BuilderWrapper<ExprValue> child,
      const kd::zero::Uuid& uuid);

  double getArity() const { return m_arity; }
  void setArity(double value);

 protected:
  void redefineDefaults() override;

  static const members::Attribute<Operator> kOperator;
  static const members::Children kOperands;
  static const members::Attribute<double> kArity;

 private:
  Operator m_operator = Operator::EQ;
  kd::zero::ElementSequence<ExprValue> m_operands;
  double m_arity = 0.0;
};

class FUNDIX_EXPORT Operation::Impl::BuilderImpl : public ExecutableExprValue::Impl::BuilderImpl {
 public:
  using ExecutableExprValue::Impl::BuilderImpl::BuilderImpl;

  void doSetOperator(const Operator& value);
  Operator getOperator() const;

  void doAddOperands(std::unique_ptr<kd::zero::ModelElement::Builder> child);
  void doClearOperands();

  void doSetArity(double value);
  double getArity() const;
};

template <class Self, class Levels>
class FUNDIX_EXPORT Operation::Impl::BuilderBase
    : public ExecutableExprValue::Impl::BuilderBase<Self, Levels> {
  using Base = ExecutableExprValue::Impl::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& setOperator(const Operator& value) {
    this->doSetOperator(value);
    return this->mark(kOperator);
  }
  Self& addOperands(members::BuilderWrapper<ExprValue> child) {
    this->doAddOperands(child->clone());
    return this->mark(kOperands);
  }
  Self& setArity(double value) {
    this->doSetArity(value);
    return this->mark(kArity);
  }
};

class FUNDIX_EXPORT Operation::Constrainables : public ExecutableExprValue::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceAttribute<Operator> operator_;
  kd::zero::query::InstanceAttribute<double> arity;
  kd::zero::query::InstanceRelation<ExprValue> operands;
};

inline Operation::Operation(Impl* impl) noexcept : ExecutableExprValue(impl) {}

inline auto Operation::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto Operation::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline Operator Operation::getOperator() const { return (*this)->getOperator(); }

inline void Operation::setOperator(const Operator& value) const { (*this)->setOperator(value); }

inline bool Operation::hasOperands() const { return (*this)->hasOperands(); }

inline const kd::zero::ElementSequence<ExprValue>& Operation::getOperands() const {
  return (*this)->getOperands();
}

inline kd::zero::ElementSequence<ExprValue>& Operation::getOperandsMutable() const {
  return (*this)->getOperandsMutable();
}

inline double Operation::getArity() const { return (*this)->getArity(); }

inline void Operation::setArity(double value) const { (*this)->setArity(value); }

}  // namespace vevidiri::internal::config::expr
