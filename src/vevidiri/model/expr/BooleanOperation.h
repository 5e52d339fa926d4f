// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Attribute.h"
#include "vevidiri/model/expr/Operation.h"

namespace vevidiri::internal::config::expr {

/// An operation whose result is a truth value.
class FUNDIX_EXPORT BooleanOperation : public Operation {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<BooleanOperation>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static BooleanOperation create(const kd::zero::Model& model, const kd::zero::Uuid& uuid = {});

  BooleanOperation() = default;
  explicit BooleanOperation(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The latest result.
  bool getValue() const;
  void setValue(bool value) const;

  static const kd::zero::query::AttributeOf<BooleanOperation, ExprType>& exprType();
  static const kd::zero::query::AttributeOf<BooleanOperation, ValueType>& staticType();
  static const kd::zero::query::AttributeOf<BooleanOperation, bool>& active();
  static const kd::zero::query::AttributeOf<BooleanOperation, Operator>& operator_();
  static const kd::zero::query::AttributeOf<BooleanOperation, double>& arity();
  static const kd::zero::query::AttributeOf<BooleanOperation, bool>& value();
  static const kd::zero::query::RelationOf<BooleanOperation, ExprValue>& operands();
};

class FUNDIX_EXPORT BooleanOperation::Impl : public Operation::Impl {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  BooleanOperation This() const noexcept { return BooleanOperation(const_cast<Impl*>(this)); }

  bool getValue() const { return m_value; }
  void setValue(bool value);

 protected:
  void redefineDefaults() override;

  static const members::Attribute<bool> kValue;

 private:
  bool m_value = false;
};

class FUNDIX_EXPORT BooleanOperation::Impl::BuilderImpl : public Operation::Impl::BuilderImpl {
 public:
  using Operation::Impl::BuilderImpl::BuilderImpl;

  void doSetValue(bool value);
  bool getValue() const;
};

template <class Self, class Levels>
class FUNDIX_EXPORT BooleanOperation::Impl::BuilderBase
    : public Operation::Impl::BuilderBase<Self, Levels> {
  using Base = Operation::Impl::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& setValue(bool value) {
    this->doSetValue(value);
    return this->mark(kValue);
  }
};

class FUNDIX_EXPORT BooleanOperation::Builder final
    : public members::ConcreteBuilder<BooleanOperation> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT BooleanOperation::Constrainables : public Operation::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceAttribute<bool> value;
};

inline BooleanOperation::BooleanOperation(Impl* impl) noexcept : Operation(impl) {}

inline auto BooleanOperation::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto BooleanOperation::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline bool BooleanOperation::getValue() const { return (*this)->getValue(); }

inline void BooleanOperation::setValue(bool value) const { (*this)->setValue(value); }

}  // namespace vevidiri::internal::config::expr
