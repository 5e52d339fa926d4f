// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/expr/Branch.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"
#include "vevidiri/model/expr/ExprValue.h"

namespace vevidiri::internal::config::expr {

namespace query = kd::zero::query;

constinit const members::Reference Branch::Impl::kCondition(Meta::at<Meta::kBranch_Condition>, 1,
    members::field<&Impl::m_condition>);
constinit const members::Reference Branch::Impl::kThen(Meta::at<Meta::kBranch_Then>, 2,
    members::field<&Impl::m_then>);

constinit const members::Level Branch::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kBranch>,
    .super = nullptr,
    .propertyCount = 2,
    .members = members::list<kCondition, kThen>,
};

const kd::zero::meta::Class& Branch::metaClass() { return Meta::at<Meta::kBranch>(); }

Branch Branch::create(const kd::zero::Model& model, const kd::zero::Uuid& uuid) {
  return Impl::create<Branch>(model, uuid);
}

ExprValue Branch::getCondition() const { return (*this)->getCondition(); }

ExprValue Branch::getThen() const { return (*this)->getThen(); }

Branch::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : members::Element(model, uuid) {}

Branch::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : members::Element(builder, uuid) {}

const members::Level& Branch::Impl::level() const noexcept { return kLevel; }

ExprValue Branch::Impl::getCondition() const { return kCondition.get<ExprValue>(*this); }

void Branch::Impl::setCondition(const ExprValue& value) { kCondition.set(*this, value); }

void Branch::Impl::basicSetCondition(const ExprValue& value) { kCondition.basicSet(*this, value); }

ExprValue Branch::Impl::getThen() const { return kThen.get<ExprValue>(*this); }

void Branch::Impl::setThen(const ExprValue& value) { kThen.set(*this, value); }

void Branch::Impl::basicSetThen(const ExprValue& value) { kThen.basicSet(*this, value); }

void Branch::Impl::BuilderImpl::doSetCondition(const ExprValue& value) {
  kCondition.setPending(*this, value);
}

void Branch::Impl::BuilderImpl::doSetThen(const ExprValue& value) {
  kThen.setPending(*this, value);
}

Branch::Builder::Builder() = default;

Branch::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {}

const query::RelationOf<Branch, ExprValue>& Branch::condition() {
  return query::staticConstrainable<query::RelationOf<Branch, ExprValue>,
      Meta::at<Meta::kBranch_Condition>>();
}

const query::RelationOf<Branch, ExprValue>& Branch::then() {
  return query::staticConstrainable<query::RelationOf<Branch, ExprValue>,
      Meta::at<Meta::kBranch_Then>>();
}

Branch::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : kd::zero::ModelElement::Constrainables(query, type, mode),
    condition(query::InstanceAttachment(*this), Meta::at<Meta::kBranch_Condition>()),
    then(query::InstanceAttachment(*this), Meta::at<Meta::kBranch_Then>()) {}

Branch::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::expr
