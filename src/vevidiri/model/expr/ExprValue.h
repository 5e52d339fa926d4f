// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Attribute.h"
#include "vevidiri/members/Element.h"
#include "vevidiri/model/expr/ExprType.h"
#include "vevidiri/model/expr/ValueType.h"

namespace vevidiri::internal::config::expr {

/// The base of every node of an expression.
class FUNDIX_EXPORT ExprValue : public kd::zero::ModelElement {
 public:
  class Impl;
  class Builder;  // Never defined: the class is abstract.
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<ExprValue>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static void create(const kd::zero::Model&, const kd::zero::Uuid& = {}) = delete;

  ExprValue() = default;
  explicit ExprValue(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The kind of node.
  ExprType getExprType() const;
  void setExprType(const ExprType& value) const;

  /// The type of its value, as far as it is known before evaluation.
  ValueType getStaticType() const;
  void setStaticType(const ValueType& value) const;

  static const kd::zero::query::AttributeOf<ExprValue, ExprType>& exprType();
  static const kd::zero::query::AttributeOf<ExprValue, ValueType>& staticType();
};

class FUNDIX_EXPORT ExprValue::Impl : public members::Element {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  ExprValue This() const noexcept { return ExprValue(const_cast<Impl*>(this)); }

  ExprType getExprType() const { return m_exprType; }
  void setExprType(const ExprType& value);

  ValueType getStaticType() const { return m_staticType; }
  void setStaticType(const ValueType& value);

 protected:
  static const members::Attribute<ExprType> kExprType;
  static const members::Attribute<ValueType> kStaticType;

 private:
  ExprType m_exprType = ExprType::CONSTANT;
  ValueType m_staticType = ValueType::ANY;
};

class FUNDIX_EXPORT ExprValue::Impl::BuilderImpl : public members::Element::BuilderImpl {
 public:
  using members::Element::BuilderImpl::BuilderImpl;

  void doSetExprType(const ExprType& value);
  ExprType getExprType() const;

  void doSetStaticType(const ValueType& value);
  ValueType getStaticType() const;
};

template <class Self, class Levels>
class FUNDIX_EXPORT ExprValue::Impl::BuilderBase
    : public members::Element::BuilderBase<Self, Levels> {
  using Base = members::Element::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& setExprType(const ExprType& value) {
    this->doSetExprType(value);
    return this->mark(kExprType);
  }
  Self& setStaticType(const ValueType& value) {
    this->doSetStaticType(value);
    return this->mark(kStaticType);
  }
};

class FUNDIX_EXPORT ExprValue::Constrainables : public kd::zero::ModelElement::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceAttribute<ExprType> exprType;
  kd::zero::query::InstanceAttribute<ValueType> staticType;
};

inline ExprValue::ExprValue(Impl* impl) noexcept : kd::zero::ModelElement(impl) {}

inline auto ExprValue::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto ExprValue::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline ExprType ExprValue::getExprType() const { return (*this)->getExprType(); }

inline void ExprValue::setExprType(const ExprType& value) const { (*this)->setExprType(value); }

inline ValueType ExprValue::getStaticType() const { return (*this)->getStaticType(); }

inline void ExprValue::setStaticType(const ValueType& value) const {
  (*this)->setStaticType(value);
}

}  // namespace vevidiri::internal::config::expr
