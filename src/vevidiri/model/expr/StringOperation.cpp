// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/expr/StringOperation.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::expr {

namespace query = kd::zero::query;

constinit const members::Attribute<std::u16string>
    StringOperation::Impl::kValue(Meta::at<Meta::kStringOperation_Value>, 7,
    members::field<&Impl::m_value>);

constinit const members::Level StringOperation::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kStringOperation>,
    .super = &Operation::Impl::kLevel,
    .propertyCount = 7,
    .members = members::list<kValue>,
};

const kd::zero::meta::Class& StringOperation::metaClass() {
  return Meta::at<Meta::kStringOperation>();
}

StringOperation StringOperation::create(const kd::zero::Model& model, const kd::zero::Uuid& uuid) {
  return Impl::create<StringOperation>(model, uuid);
}

StringOperation::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : Operation::Impl(model, uuid) {}

StringOperation::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : Operation::Impl(builder, uuid) {}

const members::Level& StringOperation::Impl::level() const noexcept { return kLevel; }

void StringOperation::Impl::redefineDefaults() {
  Operation::Impl::redefineDefaults();
  setStaticType(ValueType::STRING);
}

void StringOperation::Impl::setValue(const std::u16string& value) { kValue.set(*this, value); }

void StringOperation::Impl::BuilderImpl::doSetValue(const std::u16string& value) {
  kValue.setPending(*this, value);
}

std::u16string StringOperation::Impl::BuilderImpl::getValue() const {
  return kValue.getPending(*this, {});
}

StringOperation::Builder::Builder() = default;

StringOperation::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {
  setStaticType(ValueType::STRING);
}

const query::AttributeOf<StringOperation, ExprType>& StringOperation::exprType() {
  return query::staticConstrainable<query::AttributeOf<StringOperation, ExprType>,
      Meta::at<Meta::kExprValue_ExprType>>();
}

const query::AttributeOf<StringOperation, ValueType>& StringOperation::staticType() {
  return query::staticConstrainable<query::AttributeOf<StringOperation, ValueType>,
      Meta::at<Meta::kExprValue_StaticType>>();
}

const query::AttributeOf<StringOperation, bool>& StringOperation::active() {
  return query::staticConstrainable<query::AttributeOf<StringOperation, bool>,
      Meta::at<Meta::kExecutableExprValue_Active>>();
}

const query::AttributeOf<StringOperation, Operator>& StringOperation::operator_() {
  return query::staticConstrainable<query::AttributeOf<StringOperation, Operator>,
      Meta::at<Meta::kOperation_Operator>>();
}

const query::AttributeOf<StringOperation, double>& StringOperation::arity() {
  return query::staticConstrainable<query::AttributeOf<StringOperation, double>,
      Meta::at<Meta::kOperation_Arity>>();
}

const query::AttributeOf<StringOperation, std::u16string>& StringOperation::value() {
  return query::staticConstrainable<query::AttributeOf<StringOperation, std::u16string>,
      Meta::at<Meta::kStringOperation_Value>>();
}

const query::RelationOf<StringOperation, ExprValue>& StringOperation::operands() {
  return query::staticConstrainable<query::RelationOf<StringOperation, ExprValue>,
      Meta::at<Meta::kOperation_Operands>>();
}

StringOperation::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : Operation::Constrainables(query, type, mode),
    value(query::InstanceAttachment(*this), Meta::at<Meta::kStringOperation_Value>()) {}

StringOperation::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::expr
