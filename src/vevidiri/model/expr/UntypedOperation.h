// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/HostArray.h"
#include "vevidiri/model/expr/Operation.h"

namespace vevidiri::internal::config::expr {

/// An operation whose result may be any host value.
class FUNDIX_EXPORT UntypedOperation : public Operation {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<UntypedOperation>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static UntypedOperation create(const kd::zero::Model& model, const kd::zero::Uuid& uuid = {});

  UntypedOperation() = default;
  explicit UntypedOperation(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The latest result.
  const qxArray* getValue() const;
  void setValue(const qxArray* value) const;

  static const kd::zero::query::AttributeOf<UntypedOperation, ExprType>& exprType();
  static const kd::zero::query::AttributeOf<UntypedOperation, ValueType>& staticType();
  static const kd::zero::query::AttributeOf<UntypedOperation, bool>& active();
  static const kd::zero::query::AttributeOf<UntypedOperation, Operator>& operator_();
  static const kd::zero::query::AttributeOf<UntypedOperation, double>& arity();
  static const kd::zero::query::RelationOf<UntypedOperation, ExprValue>& operands();
};

class FUNDIX_EXPORT UntypedOperation::Impl : public Operation::Impl {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  UntypedOperation This() const noexcept { return UntypedOperation(const_cast<Impl*>(this)); }

  const qxArray* getValue() const { return m_value.get(); }
  void setValue(const qxArray* value);

 protected:
  static const members::HostArray kValue;

 private:
  hobj::PropertyArray m_value;
};

class FUNDIX_EXPORT UntypedOperation::Impl::BuilderImpl : public Operation::Impl::BuilderImpl {
 public:
  using Operation::Impl::BuilderImpl::BuilderImpl;

  void doSetValue(const qxArray* value);
  const qxArray* getValue() const;
};

template <class Self, class Levels>
class FUNDIX_EXPORT UntypedOperation::Impl::BuilderBase
    : public Operation::Impl::BuilderBase<Self, Levels> {
  using Base = Operation::Impl::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& setValue(const qxArray* value) {
    this->doSetValue(value);
    return this->mark(kValue);
  }
};

class FUNDIX_EXPORT UntypedOperation::Builder final
    : public members::ConcreteBuilder<UntypedOperation> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT UntypedOperation::Constrainables : public Operation::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);
};

inline UntypedOperation::UntypedOperation(Impl* impl) noexcept : Operation(impl) {}

inline auto UntypedOperation::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto UntypedOperation::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline const qxArray* UntypedOperation::getValue() const { return (*this)->getValue(); }

inline void UntypedOperation::setValue(const qxArray* value) const { (*this)->setValue(value); }

}  // namespace vevidiri::internal::config::expr
