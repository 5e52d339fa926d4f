// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Attribute.h"
#include "vevidiri/model/expr/Operation.h"

namespace vevidiri::internal::config::expr {

/// An operation whose result is a text.
class FUNDIX_EXPORT StringOperation : public Operation {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<StringOperation>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static StringOperation create(const kd::zero::Model& model, const kd::zero::Uuid& uuid = {});

  StringOperation() = default;
  explicit StringOperation(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The latest result.
  const std::u16string& getValue() const;
  void setValue(const std::u16string& value) const;

  static const kd::zero::query::AttributeOf<StringOperation, ExprType>& exprType();
  static const kd::zero::query::AttributeOf<StringOperation, ValueType>& staticType();
  static const kd::zero::query::AttributeOf<StringOperation, bool>& active();
  static const kd::zero::query::AttributeOf<StringOperation, Operator>& operator_();
  static const kd::zero::query::AttributeOf<StringOperation, double>& arity();
  static const kd::zero::query::AttributeOf<StringOperation, std::u16string>& value();
  static const kd::zero::query::RelationOf<StringOperation, ExprValue>& operands();
};

class FUNDIX_EXPORT StringOperation::Impl : public Operation::Impl {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  StringOperation This() const noexcept { return StringOperation(const_cast<Impl*>(this)); }

  const std::u16string& getValue() const { return m_value; }
  void setValue(const std::u16string& value);

 protected:
  void redefineDefaults() override;

  static const members::Attribute<std::u16string> kValue;

 private:
  std::u16string m_value;
};

class FUNDIX_EXPORT StringOperation::Impl::BuilderImpl : public Operation::Impl::BuilderImpl {
 public:
  using Operation::Impl::BuilderImpl::BuilderImpl;

  void doSetValue(const std::u16string& value);
  std::u16string getValue() const;
};

template <class Self, class Levels>
class FUNDIX_EXPORT StringOperation::Impl::BuilderBase
    : public Operation::Impl::BuilderBase<Self, Levels> {
  using Base = Operation::Impl::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& setValue(const std::u16string& value) {
    this->doSetValue(value);
    return this->mark(kValue);
  }
};

class FUNDIX_EXPORT StringOperation::Builder final
    : public members::ConcreteBuilder<StringOperation> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT StringOperation::Constrainables : public Operation::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceAttribute<std::u16string> value;
};

inline StringOperation::StringOperation(Impl* impl) noexcept : Operation(impl) {}

inline auto StringOperation::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto StringOperation::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline const std::u16string& StringOperation::getValue() const { return (*this)->getValue(); }

inline void StringOperation::setValue(const std::u16string& value) const {
  (*this)->setValue(value);
}

}  // namespace vevidiri::internal::config::expr
