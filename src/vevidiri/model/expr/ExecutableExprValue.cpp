// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/expr/ExecutableExprValue.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::expr {

namespace query = kd::zero::query;

constinit const members::Attribute<bool>
    ExecutableExprValue::Impl::kActive(Meta::at<Meta::kExecutableExprValue_Active>, 3,
    members::field<&Impl::m_active>);

constinit const members::Level ExecutableExprValue::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kExecutableExprValue>,
    .super = &ExprValue::Impl::kLevel,
    .propertyCount = 3,
    .members = members::list<kActive>,
};

const kd::zero::meta::Class& ExecutableExprValue::metaClass() {
  return Meta::at<Meta::kExecutableExprValue>();
}

ExecutableExprValue::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : ExprValue::Impl(model, uuid) {}

ExecutableExprValue::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : ExprValue::Impl(builder, uuid) {}

const members::Level& ExecutableExprValue::Impl::level() const noexcept { return kLevel; }

void ExecutableExprValue::Impl::setActive(bool value) { kActive.set(*this, value); }

void ExecutableExprValue::Impl::BuilderImpl::doSetActive(bool value) {
  kActive.setPending(*this, value);
}

bool ExecutableExprValue::Impl::BuilderImpl::getActive() const {
  return kActive.getPending(*this, false);
}

const query::AttributeOf<ExecutableExprValue, ExprType>& ExecutableExprValue::exprType() {
  return query::staticConstrainable<query::AttributeOf<ExecutableExprValue, ExprType>,
      Meta::at<Meta::kExprValue_ExprType>>();
}

const query::AttributeOf<ExecutableExprValue, ValueType>& ExecutableExprValue::staticType() {
  return query::staticConstrainable<query::AttributeOf<ExecutableExprValue, ValueType>,
      Meta::at<Meta::kExprValue_StaticType>>();
}

const query::AttributeOf<ExecutableExprValue, bool>& ExecutableExprValue::active() {
  return query::staticConstrainable<query::AttributeOf<ExecutableExprValue, bool>,
      Meta::at<Meta::kExecutableExprValue_Active>>();
}

ExecutableExprValue::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : ExprValue::Constrainables(query, type, mode),
    active(query::InstanceAttachment(*this), Meta::at<Meta::kExecutableExprValue_Active>()) {}

ExecutableExprValue::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::expr
