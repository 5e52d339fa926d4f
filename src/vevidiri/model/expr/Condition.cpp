// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/expr/Condition.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::expr {

namespace query = kd::zero::query;

constinit const members::Attribute<ConditionType>
    Condition::Impl::kType(Meta::at<Meta::kCondition_Type>, 1, members::field<&Impl::m_type>);
constinit const members::Attribute<std::u16string>
    Condition::Impl::kKey(Meta::at<Meta::kCondition_Key>, 2, members::field<&Impl::m_key>);
constinit const members::Attribute<bool>
    Condition::Impl::kSatisfied(Meta::at<Meta::kCondition_Satisfied>, 3,
    members::field<&Impl::m_satisfied>);

constinit const members::Level Condition::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kCondition>,
    .super = nullptr,
    .propertyCount = 3,
    .members = members::list<kType, kKey, kSatisfied>,
};

const kd::zero::meta::Class& Condition::metaClass() { return Meta::at<Meta::kCondition>(); }

Condition::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : members::Element(model, uuid) {}

Condition::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : members::Element(builder, uuid) {}

const members::Level& Condition::Impl::level() const noexcept { return kLevel; }

void Condition::Impl::setType(const ConditionType& value) { kType.set(*this, value); }

void Condition::Impl::setKey(const std::u16string& value) { kKey.set(*this, value); }

void Condition::Impl::setSatisfied(bool value) { kSatisfied.set(*this, value); }

void Condition::Impl::BuilderImpl::doSetType(const ConditionType& value) {
  kType.setPending(*this, value);
}

ConditionType Condition::Impl::BuilderImpl::getType() const {
  return kType.getPending(*this, ConditionType::EQUAL);
}

void Condition::Impl::BuilderImpl::doSetKey(const std::u16string& value) {
  kKey.setPending(*this, value);
}

std::u16string Condition::Impl::BuilderImpl::getKey() const { return kKey.getPending(*this, {}); }

void Condition::Impl::BuilderImpl::doSetSatisfied(bool value) {
  kSatisfied.setPending(*this, value);
}

bool Condition::Impl::BuilderImpl::getSatisfied() const {
  return kSatisfied.getPending(*this, false);
}

const query::AttributeOf<Condition, ConditionType>& Condition::type() {
  return query::staticConstrainable<query::AttributeOf<Condition, ConditionType>,
      Meta::at<Meta::kCondition_Type>>();
}

const query::AttributeOf<Condition, std::u16string>& Condition::key() {
  return query::staticConstrainable<query::AttributeOf<Condition, std::u16string>,
      Meta::at<Meta::kCondition_Key>>();
}

const query::AttributeOf<Condition, bool>& Condition::satisfied() {
  return query::staticConstrainable<query::AttributeOf<Condition, bool>,
      Meta::at<Meta::kCondition_Satisfied>>();
}

Condition::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : kd::zero::ModelElement::Constrainables(query, type, mode),
    type(query::InstanceAttachment(*this), Meta::at<Meta::kCondition_Type>()),
    key(query::InstanceAttachment(*this), Meta::at<Meta::kCondition_Key>()),
    satisfied(query::InstanceAttachment(*this), Meta::at<Meta::kCondition_Satisfied>()) {}

Condition::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::expr
