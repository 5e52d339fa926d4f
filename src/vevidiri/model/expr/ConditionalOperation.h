// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Children.h"
#include "vevidiri/members/Reference.h"
#include "vevidiri/model/expr/UntypedOperation.h"

namespace vevidiri::internal::config::expr {

class Branch;

/// A choice between branches.
class FUNDIX_EXPORT ConditionalOperation : public UntypedOperation {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<ConditionalOperation>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static ConditionalOperation create(const kd::zero::Model& model, const kd::zero::Uuid& uuid = {});

  ConditionalOperation() = default;
  explicit ConditionalOperation(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The branches in the order in which they are tried.
  bool hasBranches() const;
  const kd::zero::ElementSequence<Branch>& getBranches() const;
  kd::zero::ElementSequence<Branch>& getBranchesMutable() const;
  Branch createIntoBranches(members::BuilderWrapper<Branch> child,
      const kd::zero::Uuid& uuid = {}) const;

  /// The branch that applies at present.
  bool hasActiveBranch() const;
  Branch getActiveBranch() const;
  void setActiveBranch(const Branch& value) const;

  static const kd::zero::query::AttributeOf<ConditionalOperation, ExprType>& exprType();
  static const kd::zero::query::AttributeOf<ConditionalOperation, ValueType>& staticType();
  static const kd::zero::query::AttributeOf<ConditionalOperation, bool>& active();
  static const kd::zero::query::AttributeOf<ConditionalOperation, Operator>& operator_();
  static const kd::zero::query::AttributeOf<ConditionalOperation, double>& arity();
  static const kd::zero::query::RelationOf<ConditionalOperation, Branch>& activeBranch();
  static const kd::zero::query::RelationOf<ConditionalOperation, ExprValue>& operands();
  static const kd::zero::query::RelationOf<ConditionalOperation, Branch>& branches();
};

class FUNDIX_EXPORT ConditionalOperation::Impl : public UntypedOperation::Impl {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  ConditionalOperation This() const noexcept {
    return ConditionalOperation(const_cast<Impl*>(this));
  }

  bool hasBranches() const { return !m_branches.empty(); }
  const kd::zero::ElementSequence<Branch>& getBranches() const;
  kd::zero::ElementSequence<Branch>& getBranchesMutable();
  Branch createIntoBranches(members::BuilderWrapper<Branch> child, const kd::zero::Uuid& uuid);

  bool hasActiveBranch() const { return static_cast<bool>(m_activeBranch); }
  Branch getActiveBranch() const;
  void setActiveBranch(const Branch& value);
  void basicSetActiveBranch(const Branch& value);

 protected:
  void redefineDefaults() override;

  static const members::Children kBranches;
  static const members::Reference kActiveBranch;

 private:
  kd::zero::ElementSequence<Branch> m_branches;
  kd::zero::ModelElement m_activeBranch;
};

class FUNDIX_EXPORT ConditionalOperation::Impl::BuilderImpl
    : public UntypedOperation::Impl::BuilderImpl {
 public:
  using UntypedOperation::Impl::BuilderImpl::BuilderImpl;

  void doAddBranches(std::unique_ptr<kd::zero::ModelElement::Builder> child);
  void doClearBranches();

  void doSetActiveBranch(const Branch& value);
};

template <class Self, class Levels>
class FUNDIX_EXPORT ConditionalOperation::Impl::BuilderBase
    : public UntypedOperation::Impl::BuilderBase<Self, Levels> {
  using Base = UntypedOperation::Impl::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& addBranches(members::BuilderWrapper<Branch> child) {
    this->doAddBranches(child->clone());
    return this->mark(kBranches);
  }
  Self& setActiveBranch(const Branch& value) {
    this->doSetActiveBranch(value);
    return this->mark(kActiveBranch);
  }
};

class FUNDIX_EXPORT ConditionalOperation::Builder final
    : public members::ConcreteBuilder<ConditionalOperation> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT ConditionalOperation::Constrainables : public UntypedOperation::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceRelation<Branch> activeBranch;
  kd::zero::query::InstanceRelation<Branch> branches;
};

inline ConditionalOperation::ConditionalOperation(Impl* impl) noexcept : UntypedOperation(impl) {}

inline auto ConditionalOperation::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto ConditionalOperation::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline bool ConditionalOperation::hasBranches() const { return (*this)->hasBranches(); }

inline const kd::zero::ElementSequence<Branch>& ConditionalOperation::getBranches() const {
  return (*this)->getBranches();
}

inline kd::zero::ElementSequence<Branch>& ConditionalOperation::getBranchesMutable() const {
  return (*this)->getBranchesMutable();
}

inline bool ConditionalOperation::hasActiveBranch() const { return (*this)->hasActiveBranch(); }

inline void ConditionalOperation::setActiveBranch(const Branch& value) const {
  (*this)->setActiveBranch(value);
}

}  // namespace vevidiri::internal::config::expr
