// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Children.h"
#include "vevidiri/members/Element.h"

namespace vevidiri::internal::config::schema {

class UnresolvedMessage;

/// The base of every definition.
class FUNDIX_EXPORT BaseDef : public kd::zero::ModelElement {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<BaseDef>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static BaseDef create(const kd::zero::Model& model, const kd::zero::Uuid& uuid = {});

  BaseDef() = default;
  explicit BaseDef(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The texts that are still to be looked up.
  bool hasUnresolvedMessages() const;
  const kd::zero::ElementSequence<UnresolvedMessage>& getUnresolvedMessages() const;
  kd::zero::ElementSequence<UnresolvedMessage>& getUnresolvedMessagesMutable() const;
  UnresolvedMessage createIntoUnresolvedMessages(members::BuilderWrapper<UnresolvedMessage> child,
      const kd::zero::Uuid& uuid = {}) const;

  static const kd::zero::query::RelationOf<BaseDef, UnresolvedMessage>& unresolvedMessages();
};

class FUNDIX_EXPORT BaseDef::Impl : public members::Element {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  BaseDef This() const noexcept { return BaseDef(const_cast<Impl*>(this)); }

  bool hasUnresolvedMessages() const { return !m_unresolvedMessages.empty(); }
  const kd::zero::ElementSequence<UnresolvedMessage>& getUnresolvedMessages() const;
  kd::zero::ElementSequence<UnresolvedMessage>& getUnresolvedMessagesMutable();
  UnresolvedMessage createIntoUnresolvedMessages(members::BuilderWrapper<UnresolvedMessage> child,
      const kd::zero::Uuid& uuid);

 protected:
  static const members::Children kUnresolvedMessages;

 private:
  kd::zero::ElementSequence<UnresolvedMessage> m_unresolvedMessages;
};

class FUNDIX_EXPORT BaseDef::Impl::BuilderImpl : public members::Element::BuilderImpl {
 public:
  using members::Element::BuilderImpl::BuilderImpl;

  void doAddUnresolvedMessages(std::unique_ptr<kd::zero::ModelElement::Builder> child);
  void doClearUnresolvedMessages();
};

template <class Self, class Levels>
class FUNDIX_EXPORT BaseDef::Impl::BuilderBase
    : public members::Element::BuilderBase<Self, Levels> {
  using Base = members::Element::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& addUnresolvedMessages(members::BuilderWrapper<UnresolvedMessage> child) {
    this->doAddUnresolvedMessages(child->clone());
    return this->mark(kUnresolvedMessages);
  }
};

class FUNDIX_EXPORT BaseDef::Builder final : public members::ConcreteBuilder<BaseDef> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT BaseDef::Constrainables : public kd::zero::ModelElement::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceRelation<UnresolvedMessage> unresolvedMessages;
};

inline BaseDef::BaseDef(Impl* impl) noexcept : kd::zero::ModelElement(impl) {}

inline auto BaseDef::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto BaseDef::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline bool BaseDef::hasUnresolvedMessages() const { return (*this)->hasUnresolvedMessages(); }

inline const kd::zero::ElementSequence<UnresolvedMessage>& BaseDef::getUnresolvedMessages() const {
  return (*this)->getUnresolvedMessages();
}

inline kd::zero::ElementSequence<UnresolvedMessage>& BaseDef::getUnresolvedMessagesMutable() const {
  return (*this)->getUnresolvedMessagesMutable();
}

}  // namespace vevidiri::internal::config::schema
