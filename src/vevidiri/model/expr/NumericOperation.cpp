// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/expr/NumericOperation.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::expr {

namespace query = kd::zero::query;

constinit const members::Attribute<double>
    NumericOperation::Impl::kValue(Meta::at<Meta::kNumericOperation_Value>, 7,
    members::field<&Impl::m_value>);

constinit const members::Level NumericOperation::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kNumericOperation>,
    .super = &Operation::Impl::kLevel,
    .propertyCount = 7,
    .members = members::list<kValue>,
};

const kd::zero::meta::Class& NumericOperation::metaClass() {
  return Meta::at<Meta::kNumericOperation>();
}

NumericOperation NumericOperation::create(const kd::zero::Model& model,
    const kd::zero::Uuid& uuid) {
  return Impl::create<NumericOperation>(model, uuid);
}

NumericOperation::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : Operation::Impl(model, uuid) {}

NumericOperation::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : Operation::Impl(builder, uuid) {}

const members::Level& NumericOperation::Impl::level() const noexcept { return kLevel; }

void NumericOperation::Impl::redefineDefaults() {
  Operation::Impl::redefineDefaults();
  setStaticType(ValueType::NUMBER);
}

void NumericOperation::Impl::setValue(double value) { kValue.set(*this, value); }

void NumericOperation::Impl::BuilderImpl::doSetValue(double value) {
  kValue.setPending(*this, value);
}

double NumericOperation::Impl::BuilderImpl::getValue() const {
  return kValue.getPending(*this, 0.0);
}

NumericOperation::Builder::Builder() = default;

NumericOperation::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {
  setStaticType(ValueType::NUMBER);
}

const query::AttributeOf<NumericOperation, ExprType>& NumericOperation::exprType() {
  return query::staticConstrainable<query::AttributeOf<NumericOperation, ExprType>,
      Meta::at<Meta::kExprValue_ExprType>>();
}

const query::AttributeOf<NumericOperation, ValueType>& NumericOperation::staticType() {
  return query::staticConstrainable<query::AttributeOf<NumericOperation, ValueType>,
      Meta::at<Meta::kExprValue_StaticType>>();
}

const query::AttributeOf<NumericOperation, bool>& NumericOperation::active() {
  return query::staticConstrainable<query::AttributeOf<NumericOperation, bool>,
      Meta::at<Meta::kExecutableExprValue_Active>>();
}

const query::AttributeOf<NumericOperation, Operator>& NumericOperation::operator_() {
  return query::staticConstrainable<query::AttributeOf<NumericOperation, Operator>,
      Meta::at<Meta::kOperation_Operator>>();
}

const query::AttributeOf<NumericOperation, double>& NumericOperation::arity() {
  return query::staticConstrainable<query::AttributeOf<NumericOperation, double>,
      Meta::at<Meta::kOperation_Arity>>();
}

const query::AttributeOf<NumericOperation, double>& NumericOperation::value() {
  return query::staticConstrainable<query::AttributeOf<NumericOperation, double>,
      Meta::at<Meta::kNumericOperation_Value>>();
}

const query::RelationOf<NumericOperation, ExprValue>& NumericOperation::operands() {
  return query::staticConstrainable<query::RelationOf<NumericOperation, ExprValue>,
      Meta::at<Meta::kOperation_Operands>>();
}

NumericOperation::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : Operation::Constrainables(query, type, mode),
    value(query::InstanceAttachment(*this), Meta::at<Meta::kNumericOperation_Value>()) {}

NumericOperation::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::expr
