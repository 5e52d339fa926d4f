// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/data/StringParamData.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::data {

namespace query = kd::zero::query;

constinit const members::Attribute<std::u16string>
    StringParamData::Impl::kValue(Meta::at<Meta::kStringParamData_Value>, 10,
    members::field<&Impl::m_value>);

constinit const members::Level StringParamData::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kStringParamData>,
    .super = &StringBasedParamData::Impl::kLevel,
    .propertyCount = 10,
    .members = members::list<kValue>,
};

const kd::zero::meta::Class& StringParamData::metaClass() {
  return Meta::at<Meta::kStringParamData>();
}

StringParamData StringParamData::create(const kd::zero::Model& model, const kd::zero::Uuid& uuid) {
  return Impl::create<StringParamData>(model, uuid);
}

StringParamData::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : StringBasedParamData::Impl(model, uuid) {}

StringParamData::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : StringBasedParamData::Impl(builder, uuid) {}

const members::Level& StringParamData::Impl::level() const noexcept { return kLevel; }

void StringParamData::Impl::setValue(const std::u16string& value) { kValue.set(*this, value); }

void StringParamData::Impl::BuilderImpl::doSetValue(const std::u16string& value) {
  kValue.setPending(*this, value);
}

std::u16string StringParamData::Impl::BuilderImpl::getValue() const {
  return kValue.getPending(*this, {});
}

StringParamData::Builder::Builder() = default;

StringParamData::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {}

const query::AttributeOf<StringParamData, bool>& StringParamData::enabled() {
  return query::staticConstrainable<query::AttributeOf<StringParamData, bool>,
      Meta::at<Meta::kDataObject_Enabled>>();
}

const query::AttributeOf<StringParamData, bool>& StringParamData::visible() {
  return query::staticConstrainable<query::AttributeOf<StringParamData, bool>,
      Meta::at<Meta::kDataObject_Visible>>();
}

const query::AttributeOf<StringParamData, bool>& StringParamData::refreshable() {
  return query::staticConstrainable<query::AttributeOf<StringParamData, bool>,
      Meta::at<Meta::kParamData_Refreshable>>();
}

const query::AttributeOf<StringParamData, std::u16string>& StringParamData::regex() {
  return query::staticConstrainable<query::AttributeOf<StringParamData, std::u16string>,
      Meta::at<Meta::kStringBasedParamData_Regex>>();
}

const query::AttributeOf<StringParamData, std::u16string>& StringParamData::value() {
  return query::staticConstrainable<query::AttributeOf<StringParamData, std::u16string>,
      Meta::at<Meta::kStringParamData_Value>>();
}

StringParamData::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : StringBasedParamData::Constrainables(query, type, mode),
    value(query::InstanceAttachment(*this), Meta::at<Meta::kStringParamData_Value>()) {}

StringParamData::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::data
