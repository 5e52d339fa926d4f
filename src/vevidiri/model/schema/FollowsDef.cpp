// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/schema/FollowsDef.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"
#include "vevidiri/model/expr/ExprValue.h"

namespace vevidiri::internal::config::schema {

namespace query = kd::zero::query;

constinit const members::Attribute<std::u16string>
    FollowsDef::Impl::kAttribute(Meta::at<Meta::kFollowsDef_Attribute>, 1,
    members::field<&Impl::m_attribute>);
constinit const members::Containment FollowsDef::Impl::kExpr(Meta::at<Meta::kFollowsDef_Expr>, 2,
    members::field<&Impl::m_expr>);

constinit const members::Level FollowsDef::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kFollowsDef>,
    .super = nullptr,
    .propertyCount = 2,
    .members = members::list<kAttribute, kExpr>,
};

const kd::zero::meta::Class& FollowsDef::metaClass() { return Meta::at<Meta::kFollowsDef>(); }

FollowsDef FollowsDef::create(const kd::zero::Model& model, const kd::zero::Uuid& uuid) {
  return Impl::create<FollowsDef>(model, uuid);
}

expr::ExprValue FollowsDef::getExpr() const { return (*this)->getExpr(); }

expr::ExprValue FollowsDef::createIntoExpr(members::BuilderWrapper<expr::ExprValue> child,
    const kd::zero::Uuid& uuid) const {
  return (*this)->createIntoExpr(child, uuid);
}

FollowsDef::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : members::Element(model, uuid) {}

FollowsDef::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : members::Element(builder, uuid) {}

const members::Level& FollowsDef::Impl::level() const noexcept { return kLevel; }

void FollowsDef::Impl::setAttribute(const std::u16string& value) { kAttribute.set(*this, value); }

expr::ExprValue FollowsDef::Impl::getExpr() const { return kExpr.get<expr::ExprValue>(*this); }

void FollowsDef::Impl::setExpr(const expr::ExprValue& value) { kExpr.set(*this, value); }

void FollowsDef::Impl::basicSetExpr(const expr::ExprValue& value) { kExpr.basicSet(*this, value); }

expr::ExprValue FollowsDef::Impl::createIntoExpr(members::BuilderWrapper<expr::ExprValue> child,
    const kd::zero::Uuid& uuid) {
  return kExpr.createInto(*this, child, uuid);
}

void FollowsDef::Impl::BuilderImpl::doSetAttribute(const std::u16string& value) {
  kAttribute.setPending(*this, value);
}

std::u16string FollowsDef::Impl::BuilderImpl::getAttribute() const {
  return kAttribute.getPending(*this, {});
}

void FollowsDef::Impl::BuilderImpl::doSetExpr(
    std::unique_ptr<kd::zero::ModelElement::Builder> child) {
  kExpr.setPending(*this, std::move(child));
}

expr::ExprValue FollowsDef::Impl::BuilderImpl::getExpr() const {
  return kExpr.createPending<expr::ExprValue>(*this);
}

FollowsDef::Builder::Builder() = default;

FollowsDef::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {}

const query::AttributeOf<FollowsDef, std::u16string>& FollowsDef::attribute() {
  return query::staticConstrainable<query::AttributeOf<FollowsDef, std::u16string>,
      Meta::at<Meta::kFollowsDef_Attribute>>();
}

const query::RelationOf<FollowsDef, expr::ExprValue>& FollowsDef::expr() {
  return query::staticConstrainable<query::RelationOf<FollowsDef, expr::ExprValue>,
      Meta::at<Meta::kFollowsDef_Expr>>();
}

FollowsDef::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : kd::zero::ModelElement::Constrainables(query, type, mode),
    attribute(query::InstanceAttachment(*this), Meta::at<Meta::kFollowsDef_Attribute>()),
    expr(query::InstanceAttachment(*this), Meta::at<Meta::kFollowsDef_Expr>()) {}

FollowsDef::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::schema
