// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Attribute.h"
#include "vevidiri/members/HostArray.h"
#include "vevidiri/members/ValueList.h"
#include "vevidiri/model/expr/ExecutableExprValue.h"

namespace vevidiri::internal::config::expr {

/// A node that stands for the value of a named symbol.
class FUNDIX_EXPORT Ref : public ExecutableExprValue {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<Ref>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static Ref create(const kd::zero::Model& model, const kd::zero::Uuid& uuid = {});

  Ref() = default;
  explicit Ref(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The symbol's name.
  const std::u16string& getSymbol() const;
  void setSymbol(const std::u16string& value) const;

  /// The path into the symbol's value.
  bool hasSubscripts() const;
  const kd::zero::PrimitiveSequence<std::u16string>& getSubscripts() const;
  kd::zero::PrimitiveSequence<std::u16string>& getSubscriptsMutable() const;

  /// The symbol's value as the host gave it.
  const qxArray* getValue() const;
  void setValue(const qxArray* value) const;

  /// Whether that value can be compared with others.
  bool getComparable() const;
  void setComparable(bool value) const;

  static const kd::zero::query::AttributeOf<Ref, ExprType>& exprType();
  static const kd::zero::query::AttributeOf<Ref, ValueType>& staticType();
  static const kd::zero::query::AttributeOf<Ref, bool>& active();
  static const kd::zero::query::AttributeOf<Ref, std::u16string>& symbol();
  static const kd::zero::query::AttributeOf<Ref, bool>& comparable();
};

class FUNDIX_EXPORT Ref::Impl : public ExecutableExprValue::Impl {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  Ref This() const noexcept { return Ref(const_cast<Impl*>(this)); }

  const std::u16string& getSymbol() const { return m_symbol; }
  void setSymbol(const std::u16string& value);

  bool hasSubscripts() const { return !m_subscripts.empty(); }
  const kd::zero::PrimitiveSequence<std::u16string>& getSubscripts() const { return m_subscripts; }
  kd::zero::PrimitiveSequence<std::u16string>& getSubscriptsMutable() { return m_subscripts; }

  const qxArray* getValue() const { return m_value.get(); }
  void setValue(const qxArray* value);

  bool getComparable() const { return m_comparable; }
  void setComparable(bool value);

 protected:
  void redefineDefaults() override;

  static const members::Attribute<std::u16string> kSymbol;
  static const members::ValueList<std::u16string> kSubscripts;
  static const members::HostArray kValue;
  static const members::Attribute<bool> kComparable;

 private:
  std::u16string m_symbol;
  kd::zero::PrimitiveSequence<std::u16string> m_subscripts;
  hobj::PropertyArray m_value;
  bool m_comparable = true;
};

class FUNDIX_EXPORT Ref::Impl::BuilderImpl : public ExecutableExprValue::Impl::BuilderImpl {
 public:
  using ExecutableExprValue::Impl::BuilderImpl::BuilderImpl;

  void doSetSymbol(const std::u16string& value);
  std::u16string getSymbol() const;

  void doAddSubscripts(const std::u16string& value);
  void doAddSubscripts(std::initializer_list<std::u16string> values);
  void doClearSubscripts();

  void doSetValue(const qxArray* value);
  const qxArray* getValue() const;

  void doSetComparable(bool value);
  bool getComparable() const;
};

template <class Self, class Levels>
class FUNDIX_EXPORT Ref::Impl::BuilderBase
    : public ExecutableExprValue::Impl::BuilderBase<Self, Levels> {
  using Base = ExecutableExprValue::Impl::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& setSymbol(const std::u16string& value) {
    this->doSetSymbol(value);
    return this->mark(kSymbol);
  }
  Self& addSubscripts(const std::u16string& value) {
    this->doAddSubscripts(value);
    return this->mark(kSubscripts);
  }
  Self& addSubscripts(std::initializer_list<std::u16string> values) {
    this->doAddSubscripts(values);
    return this->mark(kSubscripts);
  }
  Self& setValue(const qxArray* value) {
    this->doSetValue(value);
    return this->mark(kValue);
  }
  Self& setComparable(bool value) {
    this->doSetComparable(value);
    return this->mark(kComparable);
  }
};

class FUNDIX_EXPORT Ref::Builder final : public members::ConcreteBuilder<Ref> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT Ref::Constrainables : public ExecutableExprValue::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceAttribute<std::u16string> symbol;
  kd::zero::query::InstanceAttribute<bool> comparable;
};

inline Ref::Ref(Impl* impl) noexcept : ExecutableExprValue(impl) {}

inline auto Ref::get() const noexcept -> Impl* { return static_cast<Impl*>(ModelElement::get()); }

inline auto Ref::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline const std::u16string& Ref::getSymbol() const { return (*this)->getSymbol(); }

inline void Ref::setSymbol(const std::u16string& value) const { (*this)->setSymbol(value); }

inline bool Ref::hasSubscripts() const { return (*this)->hasSubscripts(); }

inline const kd::zero::PrimitiveSequence<std::u16string>& Ref::getSubscripts() const {
  return (*this)->getSubscripts();
}

inline kd::zero::PrimitiveSequence<std::u16string>& Ref::getSubscriptsMutable() const {
  return (*this)->getSubscriptsMutable();
}

inline const qxArray* Ref::getValue() const { return (*this)->getValue(); }

inline void Ref::setValue(const qxArray* value) const { (*this)->setValue(value); }

inline bool Ref::getComparable() const { return (*this)->getComparable(); }

inline void Ref::setComparable(bool value) const { (*this)->setComparable(value); }

}  // namespace vevidiri::internal::config::expr
