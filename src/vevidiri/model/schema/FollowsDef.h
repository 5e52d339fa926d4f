// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Attribute.h"
#include "vevidiri/members/Containment.h"
#include "vevidiri/members/Element.h"

namespace vevidiri::internal::config::expr {
class ExprValue;
}  // namespace vevidiri::internal::config::expr

namespace vevidiri::internal::config::schema {

/// A rule by which one attribute of a node follows an expression.
class FUNDIX_EXPORT FollowsDef : public kd::zero::ModelElement {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<FollowsDef>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static FollowsDef create(const kd::zero::Model& model, const kd::zero::Uuid& uuid = {});

  FollowsDef() = default;
  explicit FollowsDef(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The attribute's name.
  const std::u16string& getAttribute() const;
  void setAttribute(const std::u16string& value) const;

  /// The root of the expression.
  bool hasExpr() const;
  expr::ExprValue getExpr() const;
  void setExpr(const expr::ExprValue& value) const;
  expr::ExprValue createIntoExpr(members::BuilderWrapper<expr::ExprValue> child,
      const kd::zero::Uuid& uuid = {}) const;

  static const kd::zero::query::AttributeOf<FollowsDef, std::u16string>& attribute();
  static const kd::zero::query::RelationOf<FollowsDef, expr::ExprValue>& expr();
};

class FUNDIX_EXPORT FollowsDef::Impl : public members::Element {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  FollowsDef This() const noexcept { return FollowsDef(const_cast<Impl*>(this)); }

  const std::u16string& getAttribute() const { return m_attribute; }
  void setAttribute(const std::u16string& value);

  bool hasExpr() const { return static_cast<bool>(m_expr); }
  expr::ExprValue getExpr() const;
  void setExpr(const expr::ExprValue& value);
  void basicSetExpr(const expr::ExprValue& value);
  expr::ExprValue createIntoExpr(members::BuilderWrapper<expr::ExprValue> child,
      const kd::zero::Uuid& uuid);

 protected:
  static const members::Attribute<std::u16string> kAttribute;
  static const members::Containment kExpr;

 private:
  std::u16string m_attribute;
  kd::zero::ModelElement m_expr;
};

class FUNDIX_EXPORT FollowsDef::Impl::BuilderImpl : public members::Element::BuilderImpl {
 public:
  using members::Element::BuilderImpl::BuilderImpl;

  void doSetAttribute(const std::u16string& value);
  std::u16string getAttribute() const;

  void doSetExpr(std::unique_ptr<kd::zero::ModelElement::Builder> child);
  expr::ExprValue getExpr() const;
};

template <class Self, class Levels>
class FUNDIX_EXPORT FollowsDef::Impl::BuilderBase
    : public members::Element::BuilderBase<Self, Levels> {
  using Base = members::Element::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& setAttribute(const std::u16string& value) {
    this->doSetAttribute(value);
    return this->mark(kAttribute);
  }
  Self& setExpr(members::BuilderWrapper<expr::ExprValue> child) {
    this->doSetExpr(child->clone());
    return this->mark(kExpr);
  }
};

class FUNDIX_EXPORT FollowsDef::Builder final : public members::ConcreteBuilder<FollowsDef> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT FollowsDef::Constrainables : public kd::zero::ModelElement::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceAttribute<std::u16string> attribute;
  kd::zero::query::InstanceRelation<expr::ExprValue> expr;
};

inline FollowsDef::FollowsDef(Impl* impl) noexcept : kd::zero::ModelElement(impl) {}

inline auto FollowsDef::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto FollowsDef::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline const std::u16string& FollowsDef::getAttribute() const { return (*this)->getAttribute(); }

inline void FollowsDef::setAttribute(const std::u16string& value) const {
  (*this)->setAttribute(value);
}

inline bool FollowsDef::hasExpr() const { return (*this)->hasExpr(); }

inline void FollowsDef::setExpr(const expr::ExprValue& value) const { (*this)->setExpr(value); }

}  // namespace vevidiri::internal::config::schema
