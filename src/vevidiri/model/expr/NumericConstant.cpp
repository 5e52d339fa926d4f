// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/expr/NumericConstant.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::expr {

namespace query = kd::zero::query;

constinit const members::Attribute<double>
    NumericConstant::Impl::kValue(Meta::at<Meta::kNumericConstant_Value>, 3,
    members::field<&Impl::m_value>);

constinit const members::Level NumericConstant::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kNumericConstant>,
    .super = &Constant::Impl::kLevel,
    .propertyCount = 3,
    .members = members::list<kValue>,
};

const kd::zero::meta::Class& NumericConstant::metaClass() {
  return Meta::at<Meta::kNumericConstant>();
}

NumericConstant NumericConstant::create(const kd::zero::Model& model, const kd::zero::Uuid& uuid) {
  return Impl::create<NumericConstant>(model, uuid);
}

NumericConstant::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : Constant::Impl(model, uuid) {}

NumericConstant::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : Constant::Impl(builder, uuid) {}

const members::Level& NumericConstant::Impl::level() const noexcept { return kLevel; }

void NumericConstant::Impl::redefineDefaults() {
  Constant::Impl::redefineDefaults();
  setStaticType(ValueType::NUMBER);
}

void NumericConstant::Impl::setValue(double value) { kValue.set(*this, value); }

void NumericConstant::Impl::BuilderImpl::doSetValue(double value) {
  kValue.setPending(*this, value);
}

double NumericConstant::Impl::BuilderImpl::getValue() const {
  return kValue.getPending(*this, 0.0);
}

NumericConstant::Builder::Builder() = default;

NumericConstant::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {
  setStaticType(ValueType::NUMBER);
}

const query::AttributeOf<NumericConstant, ExprType>& NumericConstant::exprType() {
  return query::staticConstrainable<query::AttributeOf<NumericConstant, ExprType>,
      Meta::at<Meta::kExprValue_ExprType>>();
}

const query::AttributeOf<NumericConstant, ValueType>& NumericConstant::staticType() {
  return query::staticConstrainable<query::AttributeOf<NumericConstant, ValueType>,
      Meta::at<Meta::kExprValue_StaticType>>();
}

const query::AttributeOf<NumericConstant, double>& NumericConstant::value() {
  return query::staticConstrainable<query::AttributeOf<NumericConstant, double>,
      Meta::at<Meta::kNumericConstant_Value>>();
}

NumericConstant::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : Constant::Constrainables(query, type, mode),
    value(query::InstanceAttachment(*this), Meta::at<Meta::kNumericConstant_Value>()) {}

NumericConstant::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::expr
