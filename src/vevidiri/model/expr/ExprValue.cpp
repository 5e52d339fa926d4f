// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/expr/ExprValue.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::expr {

namespace query = kd::zero::query;

constinit const members::Attribute<ExprType>
    ExprValue::Impl::kExprType(Meta::at<Meta::kExprValue_ExprType>, 1,
    members::field<&Impl::m_exprType>);
constinit const members::Attribute<ValueType>
    ExprValue::Impl::kStaticType(Meta::at<Meta::kExprValue_StaticType>, 2,
    members::field<&Impl::m_staticType>);

constinit const members::Level ExprValue::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kExprValue>,
    .super = nullptr,
    .propertyCount = 2,
    .members = members::list<kExprType, kStaticType>,
};

const kd::zero::meta::Class& ExprValue::metaClass() { return Meta::at<Meta::kExprValue>(); }

ExprValue::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : members::Element(model, uuid) {}

ExprValue::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : members::Element(builder, uuid) {}

const members::Level& ExprValue::Impl::level() const noexcept { return kLevel; }

void ExprValue::Impl::setExprType(const ExprType& value) { kExprType.set(*this, value); }

void ExprValue::Impl::setStaticType(const ValueType& value) { kStaticType.set(*this, value); }

void ExprValue::Impl::BuilderImpl::doSetExprType(const ExprType& value) {
  kExprType.setPending(*this, value);
}

ExprType ExprValue::Impl::BuilderImpl::getExprType() const {
  return kExprType.getPending(*this, ExprType::CONSTANT);
}

void ExprValue::Impl::BuilderImpl::doSetStaticType(const ValueType& value) {
  kStaticType.setPending(*this, value);
}

ValueType ExprValue::Impl::BuilderImpl::getStaticType() const {
  return kStaticType.getPending(*this, ValueType::ANY);
}

const query::AttributeOf<ExprValue, ExprType>& ExprValue::exprType() {
  return query::staticConstrainable<query::AttributeOf<ExprValue, ExprType>,
      Meta::at<Meta::kExprValue_ExprType>>();
}

const query::AttributeOf<ExprValue, ValueType>& ExprValue::staticType() {
  return query::staticConstrainable<query::AttributeOf<ExprValue, ValueType>,
      Meta::at<Meta::kExprValue_StaticType>>();
}

ExprValue::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : kd::zero::ModelElement::Constrainables(query, type, mode),
    exprType(query::InstanceAttachment(*this), Meta::at<Meta::kExprValue_ExprType>()),
    staticType(query::InstanceAttachment(*this), Meta::at<Meta::kExprValue_StaticType>()) {}

ExprValue::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::expr
