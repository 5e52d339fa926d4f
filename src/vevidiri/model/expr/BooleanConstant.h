// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Attribute.h"
#include "vevidiri/model/expr/Constant.h"

namespace vevidiri::internal::config::expr {

/// A fixed truth value.
class FUNDIX_EXPORT BooleanConstant : public Constant {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<BooleanConstant>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static BooleanConstant create(const kd::zero::Model& model, const kd::zero::Uuid& uuid = {});

  BooleanConstant() = default;
  explicit BooleanConstant(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The truth value.
  bool getValue() const;
  void setValue(bool value) const;

  static const kd::zero::query::AttributeOf<BooleanConstant, ExprType>& exprType();
  static const kd::zero::query::AttributeOf<BooleanConstant, ValueType>& staticType();
  static const kd::zero::query::AttributeOf<BooleanConstant, bool>& value();
};

class FUNDIX_EXPORT BooleanConstant::Impl : public Constant::Impl {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  BooleanConstant This() const noexcept { return BooleanConstant(const_cast<Impl*>(this)); }

  bool getValue() const { return m_value; }
  void setValue(bool value);

 protected:
  void redefineDefaults() override;

  static const members::Attribute<bool> kValue;

 private:
  bool m_value = false;
};

class FUNDIX_EXPORT BooleanConstant::Impl::BuilderImpl : public Constant::Impl::BuilderImpl {
 public:
  using Constant::Impl::BuilderImpl::BuilderImpl;

  void doSetValue(bool value);
  bool getValue() const;
};

template <class Self, class Levels>
class FUNDIX_EXPORT BooleanConstant::Impl::BuilderBase
    : public Constant::Impl::BuilderBase<Self, Levels> {
  using Base = Constant::Impl::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& setValue(bool value) {
    this->doSetValue(value);
    return this->mark(kValue);
  }
};

class FUNDIX_EXPORT BooleanConstant::Builder final
    : public members::ConcreteBuilder<BooleanConstant> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT BooleanConstant::Constrainables : public Constant::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceAttribute<bool> value;
};

inline BooleanConstant::BooleanConstant(Impl* impl) noexcept : Constant(impl) {}

inline auto BooleanConstant::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto BooleanConstant::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline bool BooleanConstant::getValue() const { return (*this)->getValue(); }

inline void BooleanConstant::setValue(bool value) const { (*this)->setValue(value); }

}  // namespace vevidiri::internal::config::expr
