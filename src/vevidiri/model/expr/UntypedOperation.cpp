// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/expr/UntypedOperation.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::expr {

namespace query = kd::zero::query;

constinit const members::HostArray UntypedOperation::Impl::kValue(
    Meta::at<Meta::kUntypedOperation_Value>, 7, members::field<&Impl::m_value>);

constinit const members::Level UntypedOperation::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kUntypedOperation>,
    .super = &Operation::Impl::kLevel,
    .propertyCount = 7,
    .members = members::list<kValue>,
};

const kd::zero::meta::Class& UntypedOperation::metaClass() {
  return Meta::at<Meta::kUntypedOperation>();
}

UntypedOperation UntypedOperation::create(const kd::zero::Model& model,
    const kd::zero::Uuid& uuid) {
  return Impl::create<UntypedOperation>(model, uuid);
}

UntypedOperation::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : Operation::Impl(model, uuid) {}

UntypedOperation::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : Operation::Impl(builder, uuid) {}

const members::Level& UntypedOperation::Impl::level() const noexcept { return kLevel; }

void UntypedOperation::Impl::setValue(const qxArray* value) { kValue.set(*this, value); }

void UntypedOperation::Impl::BuilderImpl::doSetValue(const qxArray* value) {
  kValue.setPending(*this, value);
}

const qxArray* UntypedOperation::Impl::BuilderImpl::getValue() const {
  return kValue.getPending(*this);
}

UntypedOperation::Builder::Builder() = default;

UntypedOperation::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {}

const query::AttributeOf<UntypedOperation, ExprType>& UntypedOperation::exprType() {
  return query::staticConstrainable<query::AttributeOf<UntypedOperation, ExprType>,
      Meta::at<Meta::kExprValue_ExprType>>();
}

const query::AttributeOf<UntypedOperation, ValueType>& UntypedOperation::staticType() {
  return query::staticConstrainable<query::AttributeOf<UntypedOperation, ValueType>,
      Meta::at<Meta::kExprValue_StaticType>>();
}

const query::AttributeOf<UntypedOperation, bool>& UntypedOperation::active() {
  return query::staticConstrainable<query::AttributeOf<UntypedOperation, bool>,
      Meta::at<Meta::kExecutableExprValue_Active>>();
}

const query::AttributeOf<UntypedOperation, Operator>& UntypedOperation::operator_() {
  return query::staticConstrainable<query::AttributeOf<UntypedOperation, Operator>,
      Meta::at<Meta::kOperation_Operator>>();
}

const query::AttributeOf<UntypedOperation, double>& UntypedOperation::arity() {
  return query::staticConstrainable<query::AttributeOf<UntypedOperation, double>,
      Meta::at<Meta::kOperation_Arity>>();
}

const query::RelationOf<UntypedOperation, ExprValue>& UntypedOperation::operands() {
  return query::staticConstrainable<query::RelationOf<UntypedOperation, ExprValue>,
      Meta::at<Meta::kOperation_Operands>>();
}

UntypedOperation::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : Operation::Constrainables(query, type, mode) {}

UntypedOperation::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::expr
