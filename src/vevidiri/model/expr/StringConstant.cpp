// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/expr/StringConstant.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::expr {

namespace query = kd::zero::query;

constinit const members::Attribute<std::u16string>
    StringConstant::Impl::kValue(Meta::at<Meta::kStringConstant_Value>, 3,
    members::field<&Impl::m_value>);

constinit const members::Level StringConstant::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kStringConstant>,
    .super = &Constant::Impl::kLevel,
    .propertyCount = 3,
    .members = members::list<kValue>,
};

const kd::zero::meta::Class& StringConstant::metaClass() {
  return Meta::at<Meta::kStringConstant>();
}

StringConstant StringConstant::create(const kd::zero::Model& model, const kd::zero::Uuid& uuid) {
  return Impl::create<StringConstant>(model, uuid);
}

StringConstant::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : Constant::Impl(model, uuid) {}

StringConstant::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : Constant::Impl(builder, uuid) {}

const members::Level& StringConstant::Impl::level() const noexcept { return kLevel; }

void StringConstant::Impl::redefineDefaults() {
  Constant::Impl::redefineDefaults();
  setStaticType(ValueType::STRING);
}

void StringConstant::Impl::setValue(const std::u16string& value) { kValue.set(*this, value); }

void StringConstant::Impl::BuilderImpl::doSetValue(const std::u16string& value) {
  kValue.setPending(*this, value);
}

std::u16string StringConstant::Impl::BuilderImpl::getValue() const {
  return kValue.getPending(*this, {});
}

StringConstant::Builder::Builder() = default;

StringConstant::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {
  setStaticType(ValueType::STRING);
}

const query::AttributeOf<StringConstant, ExprType>& StringConstant::exprType() {
  return query::staticConstrainable<query::AttributeOf<StringConstant, ExprType>,
      Meta::at<Meta::kExprValue_ExprType>>();
}

const query::AttributeOf<StringConstant, ValueType>& StringConstant::staticType() {
  return query::staticConstrainable<query::AttributeOf<StringConstant, ValueType>,
      Meta::at<Meta::kExprValue_StaticType>>();
}

const query::AttributeOf<StringConstant, std::u16string>& StringConstant::value() {
  return query::staticConstrainable<query::AttributeOf<StringConstant, std::u16string>,
      Meta::at<Meta::kStringConstant_Value>>();
}

StringConstant::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : Constant::Constrainables(query, type, mode),
    value(query::InstanceAttachment(*this), Meta::at<Meta::kStringConstant_Value>()) {}

StringConstant::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::expr
