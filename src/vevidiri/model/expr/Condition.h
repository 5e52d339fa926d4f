// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Attribute.h"
#include "vevidiri/members/Element.h"
#include "vevidiri/model/expr/ConditionType.h"

namespace vevidiri::internal::config::expr {

/// A test of the value that a key names. It is no expression, and no class here extends it.
class FUNDIX_EXPORT Condition : public kd::zero::ModelElement {
 public:
  class Impl;
  class Builder;  // Never defined: the class is abstract.
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<Condition>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static void create(const kd::zero::Model&, const kd::zero::Uuid& = {}) = delete;

  Condition() = default;
  explicit Condition(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The kind of comparison.
  ConditionType getType() const;
  void setType(const ConditionType& value) const;

  /// The key of what is tested.
  const std::u16string& getKey() const;
  void setKey(const std::u16string& value) const;

  /// Whether the test holds.
  bool getSatisfied() const;
  void setSatisfied(bool value) const;

  static const kd::zero::query::AttributeOf<Condition, ConditionType>& type();
  static const kd::zero::query::AttributeOf<Condition, std::u16string>& key();
  static const kd::zero::query::AttributeOf<Condition, bool>& satisfied();
};

class FUNDIX_EXPORT Condition::Impl : public members::Element {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  Condition This() const noexcept { return Condition(const_cast<Impl*>(this)); }

  ConditionType getType() const { return m_type; }
  void setType(const ConditionType& value);

  const std::u16string& getKey() const { return m_key; }
  void setKey(const std::u16string& value);

  bool getSatisfied() const { return m_satisfied; }
  void setSatisfied(bool value);

 protected:
  static const members::Attribute<ConditionType> kType;
  static const members::Attribute<std::u16string> kKey;
  static const members::Attribute<bool> kSatisfied;

 private:
  ConditionType m_type = ConditionType::EQUAL;
  std::u16string m_key;
  bool m_satisfied = false;
};

class FUNDIX_EXPORT Condition::Impl::BuilderImpl : public members::Element::BuilderImpl {
 public:
  using members::Element::BuilderImpl::BuilderImpl;

  void doSetType(const ConditionType& value);
  ConditionType getType() const;

  void doSetKey(const std::u16string& value);
  std::u16string getKey() const;

  void doSetSatisfied(bool value);
  bool getSatisfied() const;
};

template <class Self, class Levels>
class FUNDIX_EXPORT Condition::Impl::BuilderBase
    : public members::Element::BuilderBase<Self, Levels> {
  using Base = members::Element::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& setType(const ConditionType& value) {
    this->doSetType(value);
    return this->mark(kType);
  }
  Self& setKey(const std::u16string& value) {
    this->doSetKey(value);
    return this->mark(kKey);
  }
  Self& setSatisfied(bool value) {
    this->doSetSatisfied(value);
    return this->mark(kSatisfied);
  }
};

class FUNDIX_EXPORT Condition::Constrainables : public kd::zero::ModelElement::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceAttribute<ConditionType> type;
  kd::zero::query::InstanceAttribute<std::u16string> key;
  kd::zero::query::InstanceAttribute<bool> satisfied;
};

inline Condition::Condition(Impl* impl) noexcept : kd::zero::ModelElement(impl) {}

inline auto Condition::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto Condition::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline ConditionType Condition::getType() const { return (*this)->getType(); }

inline void Condition::setType(const ConditionType& value) const { (*this)->setType(value); }

inline const std::u16string& Condition::getKey() const { return (*this)->getKey(); }

inline void Condition::setKey(const std::u16string& value) const { (*this)->setKey(value); }

inline bool Condition::getSatisfied() const { return (*this)->getSatisfied(); }

inline void Condition::setSatisfied(bool value) const { (*this)->setSatisfied(value); }

}  // namespace vevidiri::internal::config::expr
