// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/expr/Operation.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"
#include "vevidiri/model/expr/ExprValue.h"

namespace vevidiri::internal::config::expr {

namespace query = kd::zero::query;

constinit const members::Attribute<Operator>
    Operation::Impl::kOperator(Meta::at<Meta::kOperation_Operator>, 4,
    members::field<&Impl::m_operator>);
constinit const members::Children Operation::Impl::kOperands(Meta::at<Meta::kOperation_Operands>, 5,
    members::field<&Impl::m_operands>);
constinit const members::Attribute<double>
    Operation::Impl::kArity(Meta::at<Meta::kOperation_Arity>, 6, members::field<&Impl::m_arity>);

constinit const members::Level Operation::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kOperation>,
    .super = &ExecutableExprValue::Impl::kLevel,
    .propertyCount = 6,
    .members = members::list<kOperator, kOperands, kArity>,
};

const kd::zero::meta::Class& Operation::metaClass() { return Meta::at<Meta::kOperation>(); }

ExprValue Operation::createIntoOperands(members::BuilderWrapper<ExprValue> child,
    const kd::zero::Uuid& uuid) const {
  return (*this)->createIntoOperands(child, uuid);
}

Operation::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : ExecutableExprValue::Impl(model, uuid), m_operands(kOperands.makeSequence<ExprValue>(this)) {}

Operation::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : ExecutableExprValue::Impl(builder, uuid),
    m_operands(kOperands.makeSequence<ExprValue>(this)) {}

const members::Level& Operation::Impl::level() const noexcept { return kLevel; }

void Operation::Impl::redefineDefaults() {
  ExecutableExprValue::Impl::redefineDefaults();
  setExprType(ExprType::OPERATION);
}

void Operation::Impl::setOperator(const Operator& value) { kOperator.set(*this, value); }

const kd::zero::ElementSequence<ExprValue>& Operation::Impl::getOperands() const {
  return kOperands.access(*this, m_operands);
}

kd::zero::ElementSequence<ExprValue>& Operation::Impl::getOperandsMutable() {
  return kOperands.access(*this, m_operands);
}

ExprValue Operation::Impl::createIntoOperands(members::BuilderWrapper<ExprValue> child,
    const kd::zero::Uuid& uuid) {
  return kOperands.createInto(*this, child, uuid);
}

void Operation::Impl::setArity(double value) { kArity.set(*this, value); }

void Operation::Impl::BuilderImpl::doSetOperator(const Operator& value) {
  kOperator.setPending(*this, value);
}

Operator Operation::Impl::BuilderImpl::getOperator() const {
  return kOperator.getPending(*this, Operator::EQ);
}

void Operation::Impl::BuilderImpl::doAddOperands(
    std::unique_ptr<kd::zero::ModelElement::Builder> child) {
  kOperands.addPending(*this, std::move(child));
}

void Operation::Impl::BuilderImpl::doClearOperands() { kOperands.clearPending(*this); }

void Operation::Impl::BuilderImpl::doSetArity(double value) { kArity.setPending(*this, value); }

double Operation::Impl::BuilderImpl::getArity() const { return kArity.getPending(*this, 0.0); }

const query::AttributeOf<Operation, ExprType>& Operation::exprType() {
  return query::staticConstrainable<query::AttributeOf<Operation, ExprType>,
      Meta::at<Meta::kExprValue_ExprType>>();
}

const query::AttributeOf<Operation, ValueType>& Operation::staticType() {
  return query::staticConstrainable<query::AttributeOf<Operation, ValueType>,
      Meta::at<Meta::kExprValue_StaticType>>();
}

const query::AttributeOf<Operation, bool>& Operation::active() {
  return query::staticConstrainable<query::AttributeOf<Operation, bool>,
      Meta::at<Meta::kExecutableExprValue_Active>>();
}

const query::AttributeOf<Operation, Operator>& Operation::operator_() {
  return query::staticConstrainable<query::AttributeOf<Operation, Operator>,
      Meta::at<Meta::kOperation_Operator>>();
}

const query::AttributeOf<Operation, double>& Operation::arity() {
  return query::staticConstrainable<query::AttributeOf<Operation, double>,
      Meta::at<Meta::kOperation_Arity>>();
}

const query::RelationOf<Operation, ExprValue>& Operation::operands() {
  return query::staticConstrainable<query::RelationOf<Operation, ExprValue>,
      Meta::at<Meta::kOperation_Operands>>();
}

Operation::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : ExecutableExprValue::Constrainables(query, type, mode),
    operator_(query::InstanceAttachment(*this), Meta::at<Meta::kOperation_Operator>()),
    arity(query::InstanceAttachment(*this), Meta::at<Meta::kOperation_Arity>()),
    operands(query::InstanceAttachment(*this), Meta::at<Meta::kOperation_Operands>()) {}

Operation::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::expr
