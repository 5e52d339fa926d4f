// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/expr/BooleanConstant.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::expr {

namespace query = kd::zero::query;

constinit const members::Attribute<bool>
    BooleanConstant::Impl::kValue(Meta::at<Meta::kBooleanConstant_Value>, 3,
    members::field<&Impl::m_value>);

constinit const members::Level BooleanConstant::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kBooleanConstant>,
    .super = &Constant::Impl::kLevel,
    .propertyCount = 3,
    .members = members::list<kValue>,
};

const kd::zero::meta::Class& BooleanConstant::metaClass() {
  return Meta::at<Meta::kBooleanConstant>();
}

BooleanConstant BooleanConstant::create(const kd::zero::Model& model, const kd::zero::Uuid& uuid) {
  return Impl::create<BooleanConstant>(model, uuid);
}

BooleanConstant::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : Constant::Impl(model, uuid) {}

BooleanConstant::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : Constant::Impl(builder, uuid) {}

const members::Level& BooleanConstant::Impl::level() const noexcept { return kLevel; }

void BooleanConstant::Impl::redefineDefaults() {
  Constant::Impl::redefineDefaults();
  setStaticType(ValueType::BOOLEAN);
}

void BooleanConstant::Impl::setValue(bool value) { kValue.set(*this, value); }

void BooleanConstant::Impl::BuilderImpl::doSetValue(bool value) { kValue.setPending(*this, value); }

bool BooleanConstant::Impl::BuilderImpl::getValue() const {
  return kValue.getPending(*this, false);
}

BooleanConstant::Builder::Builder() = default;

BooleanConstant::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {
  setStaticType(ValueType::BOOLEAN);
}

const query::AttributeOf<BooleanConstant, ExprType>& BooleanConstant::exprType() {
  return query::staticConstrainable<query::AttributeOf<BooleanConstant, ExprType>,
      Meta::at<Meta::kExprValue_ExprType>>();
}

const query::AttributeOf<BooleanConstant, ValueType>& BooleanConstant::staticType() {
  return query::staticConstrainable<query::AttributeOf<BooleanConstant, ValueType>,
      Meta::at<Meta::kExprValue_StaticType>>();
}

const query::AttributeOf<BooleanConstant, bool>& BooleanConstant::value() {
  return query::staticConstrainable<query::AttributeOf<BooleanConstant, bool>,
      Meta::at<Meta::kBooleanConstant_Value>>();
}

BooleanConstant::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : Constant::Constrainables(query, type, mode),
    value(query::InstanceAttachment(*this), Meta::at<Meta::kBooleanConstant_Value>()) {}

BooleanConstant::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::expr
