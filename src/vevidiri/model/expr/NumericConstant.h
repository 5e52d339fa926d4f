// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Attribute.h"
#include "vevidiri/model/expr/Constant.h"

namespace vevidiri::internal::config::expr {

/// A fixed number.
class FUNDIX_EXPORT NumericConstant : public Constant {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<NumericConstant>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static NumericConstant create(const kd::zero::Model& model, const kd::zero::Uuid& uuid = {});

  NumericConstant() = default;
  explicit NumericConstant(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The number.
  double getValue() const;
  void setValue(double value) const;

  static const kd::zero::query::AttributeOf<NumericConstant, ExprType>& exprType();
  static const kd::zero::query::AttributeOf<NumericConstant, ValueType>& staticType();
  static const kd::zero::query::AttributeOf<NumericConstant, double>& value();
};

class FUNDIX_EXPORT NumericConstant::Impl : public Constant::Impl {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  NumericConstant This() const noexcept { return NumericConstant(const_cast<Impl*>(this)); }

  double getValue() const { return m_value; }
  void setValue(double value);

 protected:
  void redefineDefaults() override;

  static const members::Attribute<double> kValue;

 private:
  double m_value = 0.0;
};

class FUNDIX_EXPORT NumericConstant::Impl::BuilderImpl : public Constant::Impl::BuilderImpl {
 public:
  using Constant::Impl::BuilderImpl::BuilderImpl;

  void doSetValue(double value);
  double getValue() const;
};

template <class Self, class Levels>
class FUNDIX_EXPORT NumericConstant::Impl::BuilderBase
    : public Constant::Impl::BuilderBase<Self, Levels> {
  using Base = Constant::Impl::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& setValue(double value) {
    this->doSetValue(value);
    return this->mark(kValue);
  }
};

class FUNDIX_EXPORT NumericConstant::Builder final
    : public members::ConcreteBuilder<NumericConstant> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT NumericConstant::Constrainables : public Constant::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceAttribute<double> value;
};

inline NumericConstant::NumericConstant(Impl* impl) noexcept : Constant(impl) {}

inline auto NumericConstant::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto NumericConstant::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline double NumericConstant::getValue() const { return (*this)->getValue(); }

inline void NumericConstant::setValue(double value) const { (*this)->setValue(value); }

}  // namespace vevidiri::internal::config::expr
