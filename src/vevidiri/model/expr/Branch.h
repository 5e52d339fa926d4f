// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Element.h"
#include "vevidiri/members/Reference.h"

namespace vevidiri::internal::config::expr {

class ExprValue;

/// One arm of a conditional operation. It owns neither of its expressions.
class FUNDIX_EXPORT Branch : public kd::zero::ModelElement {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<Branch>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static Branch create(const kd::zero::Model& model, const kd::zero::Uuid& uuid = {});

  Branch() = default;
  explicit Branch(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// When the branch applies.
  bool hasCondition() const;
  ExprValue getCondition() const;
  void setCondition(const ExprValue& value) const;

  /// The result if it does.
  bool hasThen() const;
  ExprValue getThen() const;
  void setThen(const ExprValue& value) const;

  static const kd::zero::query::RelationOf<Branch, ExprValue>& condition();
  static const kd::zero::query::RelationOf<Branch, ExprValue>& then();
};

class FUNDIX_EXPORT Branch::Impl : public members::Element {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  Branch This() const noexcept { return Branch(const_cast<Impl*>(this)); }

  bool hasCondition() const { return static_cast<bool>(m_condition); }
  ExprValue getCondition() const;
  void setCondition(const ExprValue& value);
  void basicSetCondition(const ExprValue& value);

  bool hasThen() const { return static_cast<bool>(m_then); }
  ExprValue getThen() const;
  void setThen(const ExprValue& value);
  void basicSetThen(const ExprValue& value);

 protected:
  static const members::Reference kCondition;
  static const members::Reference kThen;

 private:
  kd::zero::ModelElement m_condition;
  kd::zero::ModelElement m_then;
};

class FUNDIX_EXPORT Branch::Impl::BuilderImpl : public members::Element::BuilderImpl {
 public:
  using members::Element::BuilderImpl::BuilderImpl;

  void doSetCondition(const ExprValue& value);

  void doSetThen(const ExprValue& value);
};

template <class Self, class Levels>
class FUNDIX_EXPORT Branch::Impl::BuilderBase : public members::Element::BuilderBase<Self, Levels> {
  using Base = members::Element::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& setCondition(const ExprValue& value) {
    this->doSetCondition(value);
    return this->mark(kCondition);
  }
  Self& setThen(const ExprValue& value) {
    this->doSetThen(value);
    return this->mark(kThen);
  }
};

class FUNDIX_EXPORT Branch::Builder final : public members::ConcreteBuilder<Branch> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT Branch::Constrainables : public kd::zero::ModelElement::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceRelation<ExprValue> condition;
  kd::zero::query::InstanceRelation<ExprValue> then;
};

inline Branch::Branch(Impl* impl) noexcept : kd::zero::ModelElement(impl) {}

inline auto Branch::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto Branch::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline bool Branch::hasCondition() const { return (*this)->hasCondition(); }

inline void Branch::setCondition(const ExprValue& value) const { (*this)->setCondition(value); }

inline bool Branch::hasThen() const { return (*this)->hasThen(); }

inline void Branch::setThen(const ExprValue& value) const { (*this)->setThen(value); }

}  // namespace vevidiri::internal::config::expr
