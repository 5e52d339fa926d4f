// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/expr/ConditionalOperation.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"
#include "vevidiri/model/expr/Branch.h"

namespace vevidiri::internal::config::expr {

namespace query = kd::zero::query;

constinit const members::Children ConditionalOperation::Impl::kBranches(
    Meta::at<Meta::kConditionalOperation_Branches>, 8, members::field<&Impl::m_branches>);
constinit const members::Reference ConditionalOperation::Impl::kActiveBranch(
    Meta::at<Meta::kConditionalOperation_ActiveBranch>, 9, members::field<&Impl::m_activeBranch>);

constinit const members::Level ConditionalOperation::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kConditionalOperation>,
    .super = &UntypedOperation::Impl::kLevel,
    .propertyCount = 9,
    .members = members::list<kBranches, kActiveBranch>,
};

const kd::zero::meta::Class& ConditionalOperation::metaClass() {
  return Meta::at<Meta::kConditionalOperation>();
}

ConditionalOperation ConditionalOperation::create(const kd::zero::Model& model,
    const kd::zero::Uuid& uuid) {
  return Impl::create<ConditionalOperation>(model, uuid);
}

Branch ConditionalOperation::createIntoBranches(members::BuilderWrapper<Branch> child,
    const kd::zero::Uuid& uuid) const {
  return (*this)->createIntoBranches(child, uuid);
}

Branch ConditionalOperation::getActiveBranch() const { return (*this)->getActiveBranch(); }

ConditionalOperation::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : UntypedOperation::Impl(model, uuid), m_branches(kBranches.makeSequence<Branch>(this)) {}

ConditionalOperation::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : UntypedOperation::Impl(builder, uuid), m_branches(kBranches.makeSequence<Branch>(this)) {}

const members::Level& ConditionalOperation::Impl::level() const noexcept { return kLevel; }

void ConditionalOperation::Impl::redefineDefaults() {
  UntypedOperation::Impl::redefineDefaults();
  setExprType(ExprType::CONDITIONAL);
}

const kd::zero::ElementSequence<Branch>& ConditionalOperation::Impl::getBranches() const {
  return kBranches.access(*this, m_branches);
}

kd::zero::ElementSequence<Branch>& ConditionalOperation::Impl::getBranchesMutable() {
  return kBranches.access(*this, m_branches);
}

Branch ConditionalOperation::Impl::createIntoBranches(members::BuilderWrapper<Branch> child,
    const kd::zero::Uuid& uuid) {
  return kBranches.createInto(*this, child, uuid);
}

Branch ConditionalOperation::Impl::getActiveBranch() const {
  return kActiveBranch.get<Branch>(*this);
}

void ConditionalOperation::Impl::setActiveBranch(const Branch& value) {
  kActiveBranch.set(*this, value);
}

void ConditionalOperation::Impl::basicSetActiveBranch(const Branch& value) {
  kActiveBranch.basicSet(*this, value);
}

void ConditionalOperation::Impl::BuilderImpl::doAddBranches(
    std::unique_ptr<kd::zero::ModelElement::Builder> child) {
  kBranches.addPending(*this, std::move(child));
}

void ConditionalOperation::Impl::BuilderImpl::doClearBranches() { kBranches.clearPending(*this); }

void ConditionalOperation::Impl::BuilderImpl::doSetActiveBranch(const Branch& value) {
  kActiveBranch.setPending(*this, value);
}

ConditionalOperation::Builder::Builder() = default;

ConditionalOperation::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {
  setExprType(ExprType::CONDITIONAL);
}

const query::AttributeOf<ConditionalOperation, ExprType>& ConditionalOperation::exprType() {
  return query::staticConstrainable<query::AttributeOf<ConditionalOperation, ExprType>,
      Meta::at<Meta::kExprValue_ExprType>>();
}

const query::AttributeOf<ConditionalOperation, ValueType>& ConditionalOperation::staticType() {
  return query::staticConstrainable<query::AttributeOf<ConditionalOperation, ValueType>,
      Meta::at<Meta::kExprValue_StaticType>>();
}

const query::AttributeOf<ConditionalOperation, bool>& ConditionalOperation::active() {
  return query::staticConstrainable<query::AttributeOf<ConditionalOperation, bool>,
      Meta::at<Meta::kExecutableExprValue_Active>>();
}

const query::AttributeOf<ConditionalOperation, Operator>& ConditionalOperation::operator_() {
  return query::staticConstrainable<query::AttributeOf<ConditionalOperation, Operator>,
      Meta::at<Meta::kOperation_Operator>>();
}

const query::AttributeOf<ConditionalOperation, double>& ConditionalOperation::arity() {
  return query::staticConstrainable<query::AttributeOf<ConditionalOperation, double>,
      Meta::at<Meta::kOperation_Arity>>();
}

const query::RelationOf<ConditionalOperation, Branch>& ConditionalOperation::activeBranch() {
  return query::staticConstrainable<query::RelationOf<ConditionalOperation, Branch>,
      Meta::at<Meta::kConditionalOperation_ActiveBranch>>();
}

const query::RelationOf<ConditionalOperation, ExprValue>& ConditionalOperation::operands() {
  return query::staticConstrainable<query::RelationOf<ConditionalOperation, ExprValue>,
      Meta::at<Meta::kOperation_Operands>>();
}

const query::RelationOf<ConditionalOperation, Branch>& ConditionalOperation::branches() {
  return query::staticConstrainable<query::RelationOf<ConditionalOperation, Branch>,
      Meta::at<Meta::kConditionalOperation_Branches>>();
}

ConditionalOperation::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : UntypedOperation::Constrainables(query, type, mode),
    activeBranch(query::InstanceAttachment(*this),
    Meta::at<Meta::kConditionalOperation_ActiveBranch>()),
    branches(query::InstanceAttachment(*this), Meta::at<Meta::kConditionalOperation_Branches>()) {}

ConditionalOperation::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::expr
