// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/data/EnumParamData.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::data {

namespace query = kd::zero::query;

constinit const members::Attribute<std::u16string>
    EnumParamData::Impl::kValue(Meta::at<Meta::kEnumParamData_Value>, 8,
    members::field<&Impl::m_value>);

constinit const members::Level EnumParamData::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kEnumParamData>,
    .super = &EnumBasedParamData::Impl::kLevel,
    .propertyCount = 8,
    .members = members::list<kValue>,
};

const kd::zero::meta::Class& EnumParamData::metaClass() { return Meta::at<Meta::kEnumParamData>(); }

EnumParamData EnumParamData::create(const kd::zero::Model& model, const kd::zero::Uuid& uuid) {
  return Impl::create<EnumParamData>(model, uuid);
}

EnumParamData::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : EnumBasedParamData::Impl(model, uuid) {}

EnumParamData::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : EnumBasedParamData::Impl(builder, uuid) {}

const members::Level& EnumParamData::Impl::level() const noexcept { return kLevel; }

void EnumParamData::Impl::setValue(const std::u16string& value) { kValue.set(*this, value); }

void EnumParamData::Impl::BuilderImpl::doSetValue(const std::u16string& value) {
  kValue.setPending(*this, value);
}

std::u16string EnumParamData::Impl::BuilderImpl::getValue() const {
  return kValue.getPending(*this, {});
}

EnumParamData::Builder::Builder() = default;

EnumParamData::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {}

const query::AttributeOf<EnumParamData, bool>& EnumParamData::enabled() {
  return query::staticConstrainable<query::AttributeOf<EnumParamData, bool>,
      Meta::at<Meta::kDataObject_Enabled>>();
}

const query::AttributeOf<EnumParamData, bool>& EnumParamData::visible() {
  return query::staticConstrainable<query::AttributeOf<EnumParamData, bool>,
      Meta::at<Meta::kDataObject_Visible>>();
}

const query::AttributeOf<EnumParamData, bool>& EnumParamData::refreshable() {
  return query::staticConstrainable<query::AttributeOf<EnumParamData, bool>,
      Meta::at<Meta::kParamData_Refreshable>>();
}

const query::AttributeOf<EnumParamData, std::u16string>& EnumParamData::value() {
  return query::staticConstrainable<query::AttributeOf<EnumParamData, std::u16string>,
      Meta::at<Meta::kEnumParamData_Value>>();
}

EnumParamData::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : EnumBasedParamData::Constrainables(query, type, mode),
    value(query::InstanceAttachment(*this), Meta::at<Meta::kEnumParamData_Value>()) {}

EnumParamData::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::data
