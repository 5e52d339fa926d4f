// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/expr/Ref.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::expr {

namespace query = kd::zero::query;

constinit const members::Attribute<std::u16string>
    Ref::Impl::kSymbol(Meta::at<Meta::kRef_Symbol>, 4, members::field<&Impl::m_symbol>);
constinit const members::ValueList<std::u16string>
    Ref::Impl::kSubscripts(Meta::at<Meta::kRef_Subscripts>, 5, members::field<&Impl::m_subscripts>);
constinit const members::HostArray Ref::Impl::kValue(Meta::at<Meta::kRef_Value>, 6,
    members::field<&Impl::m_value>);
constinit const members::Attribute<bool>
    Ref::Impl::kComparable(Meta::at<Meta::kRef_Comparable>, 7, members::field<&Impl::m_comparable>);

constinit const members::Level Ref::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kRef>,
    .super = &ExecutableExprValue::Impl::kLevel,
    .propertyCount = 7,
    .members = members::list<kSymbol, kSubscripts, kValue, kComparable>,
};

const kd::zero::meta::Class& Ref::metaClass() { return Meta::at<Meta::kRef>(); }

Ref Ref::create(const kd::zero::Model& model, const kd::zero::Uuid& uuid) {
  return Impl::create<Ref>(model, uuid);
}

Ref::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : ExecutableExprValue::Impl(model, uuid), m_subscripts(kSubscripts.makeSequence(this)) {}

Ref::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : ExecutableExprValue::Impl(builder, uuid), m_subscripts(kSubscripts.makeSequence(this)) {}

const members::Level& Ref::Impl::level() const noexcept { return kLevel; }

void Ref::Impl::redefineDefaults() {
  ExecutableExprValue::Impl::redefineDefaults();
  setExprType(ExprType::REFERENCE);
}

void Ref::Impl::setSymbol(const std::u16string& value) { kSymbol.set(*this, value); }

void Ref::Impl::setValue(const qxArray* value) { kValue.set(*this, value); }

void Ref::Impl::setComparable(bool value) { kComparable.set(*this, value); }

void Ref::Impl::BuilderImpl::doSetSymbol(const std::u16string& value) {
  kSymbol.setPending(*this, value);
}

std::u16string Ref::Impl::BuilderImpl::getSymbol() const { return kSymbol.getPending(*this, {}); }

void Ref::Impl::BuilderImpl::doAddSubscripts(const std::u16string& value) {
  kSubscripts.addPending(*this, {value});
}

void Ref::Impl::BuilderImpl::doAddSubscripts(std::initializer_list<std::u16string> values) {
  kSubscripts.addPending(*this, values);
}

void Ref::Impl::BuilderImpl::doClearSubscripts() { kSubscripts.clearPending(*this); }

void Ref::Impl::BuilderImpl::doSetValue(const qxArray* value) { kValue.setPending(*this, value); }

const qxArray* Ref::Impl::BuilderImpl::getValue() const { return kValue.getPending(*this); }

void Ref::Impl::BuilderImpl::doSetComparable(bool value) { kComparable.setPending(*this, value); }

bool Ref::Impl::BuilderImpl::getComparable() const { return kComparable.getPending(*this, true); }

Ref::Builder::Builder() = default;

Ref::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {
  setExprType(ExprType::REFERENCE);
}

const query::AttributeOf<Ref, ExprType>& Ref::exprType() {
  return query::staticConstrainable<query::AttributeOf<Ref, ExprType>,
      Meta::at<Meta::kExprValue_ExprType>>();
}

const query::AttributeOf<Ref, ValueType>& Ref::staticType() {
  return query::staticConstrainable<query::AttributeOf<Ref, ValueType>,
      Meta::at<Meta::kExprValue_StaticType>>();
}

const query::AttributeOf<Ref, bool>& Ref::active() {
  return query::staticConstrainable<query::AttributeOf<Ref, bool>,
      Meta::at<Meta::kExecutableExprValue_Active>>();
}

const query::AttributeOf<Ref, std::u16string>& Ref::symbol() {
  return query::staticConstrainable<query::AttributeOf<Ref, std::u16string>,
      Meta::at<Meta::kRef_Symbol>>();
}

const query::AttributeOf<Ref, bool>& Ref::comparable() {
  return query::staticConstrainable<query::AttributeOf<Ref, bool>,
      Meta::at<Meta::kRef_Comparable>>();
}

Ref::Constrainables::Constrainables(query::AbstractQuery& query, const kd::zero::meta::Class& type,
    query::SearchClassMatchMode mode)
    : ExecutableExprValue::Constrainables(query, type, mode),
    symbol(query::InstanceAttachment(*this), Meta::at<Meta::kRef_Symbol>()),
    comparable(query::InstanceAttachment(*this), Meta::at<Meta::kRef_Comparable>()) {}

Ref::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::expr
