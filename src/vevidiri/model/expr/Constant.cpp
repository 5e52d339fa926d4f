// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/expr/Constant.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::expr {

namespace query = kd::zero::query;

constinit const members::Level Constant::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kConstant>,
    .super = &ExprValue::Impl::kLevel,
    .propertyCount = 2,
    .members = members::list<>,
};

const kd::zero::meta::Class& Constant::metaClass() { return Meta::at<Meta::kConstant>(); }

Constant::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : ExprValue::Impl(model, uuid) {}

Constant::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : ExprValue::Impl(builder, uuid) {}

const members::Level& Constant::Impl::level() const noexcept { return kLevel; }

void Constant::Impl::redefineDefaults() {
  ExprValue::Impl::redefineDefaults();
  setExprType(ExprType::CONSTANT);
}

const query::AttributeOf<Constant, ExprType>& Constant::exprType() {
  return query::staticConstrainable<query::AttributeOf<Constant, ExprType>,
      Meta::at<Meta::kExprValue_ExprType>>();
}

const query::AttributeOf<Constant, ValueType>& Constant::staticType() {
  return query::staticConstrainable<query::AttributeOf<Constant, ValueType>,
      Meta::at<Meta::kExprValue_StaticType>>();
}

Constant::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : ExprValue::Constrainables(query, type, mode) {}

Constant::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::expr
