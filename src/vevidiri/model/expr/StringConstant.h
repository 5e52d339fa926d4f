// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Attribute.h"
#include "vevidiri/model/expr/Constant.h"

namespace vevidiri::internal::config::expr {

/// A fixed text.
class FUNDIX_EXPORT StringConstant : public Constant {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<StringConstant>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static StringConstant create(const kd::zero::Model& model, const kd::zero::Uuid& uuid = {});

  StringConstant() = default;
  explicit StringConstant(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The text.
  const std::u16string& getValue() const;
  void setValue(const std::u16string& value) const;

  static const kd::zero::query::AttributeOf<StringConstant, ExprType>& exprType();
  static const kd::zero::query::AttributeOf<StringConstant, ValueType>& staticType();
  static const kd::zero::query::AttributeOf<StringConstant, std::u16string>& value();
};

class FUNDIX_EXPORT StringConstant::Impl : public Constant::Impl {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  StringConstant This() const noexcept { return StringConstant(const_cast<Impl*>(this)); }

  const std::u16string& getValue() const { return m_value; }
  void setValue(const std::u16string& value);

 protected:
  void redefineDefaults() override;

  static const members::Attribute<std::u16string> kValue;

 private:
  std::u16string m_value;
};

class FUNDIX_EXPORT StringConstant::Impl::BuilderImpl : public Constant::Impl::BuilderImpl {
 public:
  using Constant::Impl::BuilderImpl::BuilderImpl;

  void doSetValue(const std::u16string& value);
  std::u16string getValue() const;
};

template <class Self, class Levels>
class FUNDIX_EXPORT StringConstant::Impl::BuilderBase
    : public Constant::Impl::BuilderBase<Self, Levels> {
  using Base = Constant::Impl::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& setValue(const std::u16string& value) {
    this->doSetValue(value);
    return this->mark(kValue);
  }
};

class FUNDIX_EXPORT StringConstant::Builder final
    : public members::ConcreteBuilder<StringConstant> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT StringConstant::Constrainables : public Constant::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceAttribute<std::u16string> value;
};

inline StringConstant::StringConstant(Impl* impl) noexcept : Constant(impl) {}

inline auto StringConstant::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto StringConstant::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline const std::u16string& StringConstant::getValue() const { return (*this)->getValue(); }

inline void StringConstant::setValue(const std::u16string& value) const {
  (*this)->setValue(value);
}

}  // namespace vevidiri::internal::config::expr
