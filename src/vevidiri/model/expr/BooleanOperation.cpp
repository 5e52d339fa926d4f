// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/expr/BooleanOperation.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::expr {

namespace query = kd::zero::query;

constinit const members::Attribute<bool>
    BooleanOperation::Impl::kValue(Meta::at<Meta::kBooleanOperation_Value>, 7,
    members::field<&Impl::m_value>);

constinit const members::Level BooleanOperation::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kBooleanOperation>,
    .super = &Operation::Impl::kLevel,
    .propertyCount = 7,
    .members = members::list<kValue>,
};

const kd::zero::meta::Class& BooleanOperation::metaClass() {
  return Meta::at<Meta::kBooleanOperation>();
}

BooleanOperation BooleanOperation::create(const kd::zero::Model& model,
    const kd::zero::Uuid& uuid) {
  return Impl::create<BooleanOperation>(model, uuid);
}

BooleanOperation::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : Operation::Impl(model, uuid) {}

BooleanOperation::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : Operation::Impl(builder, uuid) {}

const members::Level& BooleanOperation::Impl::level() const noexcept { return kLevel; }

void BooleanOperation::Impl::redefineDefaults() {
  Operation::Impl::redefineDefaults();
  setStaticType(ValueType::BOOLEAN);
}

void BooleanOperation::Impl::setValue(bool value) { kValue.set(*this, value); }

void BooleanOperation::Impl::BuilderImpl::doSetValue(bool value) {
  kValue.setPending(*this, value);
}

bool BooleanOperation::Impl::BuilderImpl::getValue() const {
  return kValue.getPending(*this, false);
}

BooleanOperation::Builder::Builder() = default;

BooleanOperation::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {
  setStaticType(ValueType::BOOLEAN);
}

const query::AttributeOf<BooleanOperation, ExprType>& BooleanOperation::exprType() {
  return query::staticConstrainable<query::AttributeOf<BooleanOperation, ExprType>,
      Meta::at<Meta::kExprValue_ExprType>>();
}

const query::AttributeOf<BooleanOperation, ValueType>& BooleanOperation::staticType() {
  return query::staticConstrainable<query::AttributeOf<BooleanOperation, ValueType>,
      Meta::at<Meta::kExprValue_StaticType>>();
}

const query::AttributeOf<BooleanOperation, bool>& BooleanOperation::active() {
  return query::staticConstrainable<query::AttributeOf<BooleanOperation, bool>,
      Meta::at<Meta::kExecutableExprValue_Active>>();
}

const query::AttributeOf<BooleanOperation, Operator>& BooleanOperation::operator_() {
  return query::staticConstrainable<query::AttributeOf<BooleanOperation, Operator>,
      Meta::at<Meta::kOperation_Operator>>();
}

const query::AttributeOf<BooleanOperation, double>& BooleanOperation::arity() {
  return query::staticConstrainable<query::AttributeOf<BooleanOperation, double>,
      Meta::at<Meta::kOperation_Arity>>();
}

const query::AttributeOf<BooleanOperation, bool>& BooleanOperation::value() {
  return query::staticConstrainable<query::AttributeOf<BooleanOperation, bool>,
      Meta::at<Meta::kBooleanOperation_Value>>();
}

const query::RelationOf<BooleanOperation, ExprValue>& BooleanOperation::operands() {
  return query::staticConstrainable<query::RelationOf<BooleanOperation, ExprValue>,
      Meta::at<Meta::kOperation_Operands>>();
}

BooleanOperation::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : Operation::Constrainables(query, type, mode),
    value(query::InstanceAttachment(*this), Meta::at<Meta::kBooleanOperation_Value>()) {}

BooleanOperation::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::expr
