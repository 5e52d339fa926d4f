// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/data/StringBasedParamData.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::data {

namespace query = kd::zero::query;

constinit const members::ValueList<std::u16string>
    StringBasedParamData::Impl::kAllowedValues(Meta::at<Meta::kStringBasedParamData_AllowedValues>,
    7, members::field<&Impl::m_allowedValues>);
constinit const members::Attribute<std::u16string>
    StringBasedParamData::Impl::kRegex(Meta::at<Meta::kStringBasedParamData_Regex>, 8,
    members::field<&Impl::m_regex>);
constinit const members::Attribute<std::u16string>
    StringBasedParamData::Impl::kRegexDescription(
    Meta::at<Meta::kStringBasedParamData_RegexDescription>, 9,
    members::field<&Impl::m_regexDescription>);

constinit const members::Level StringBasedParamData::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kStringBasedParamData>,
    .super = &ParamData::Impl::kLevel,
    .propertyCount = 9,
    .members = members::list<kAllowedValues, kRegex, kRegexDescription>,
};

const kd::zero::meta::Class& StringBasedParamData::metaClass() {
  return Meta::at<Meta::kStringBasedParamData>();
}

StringBasedParamData::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : ParamData::Impl(model, uuid), m_allowedValues(kAllowedValues.makeSequence(this)) {}

StringBasedParamData::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : ParamData::Impl(builder, uuid), m_allowedValues(kAllowedValues.makeSequence(this)) {}

const members::Level& StringBasedParamData::Impl::level() const noexcept { return kLevel; }

void StringBasedParamData::Impl::setRegex(const std::u16string& value) { kRegex.set(*this, value); }

void StringBasedParamData::Impl::setRegexDescription(const std::u16string& value) {
  kRegexDescription.set(*this, value);
}

void StringBasedParamData::Impl::BuilderImpl::doAddAllowedValues(const std::u16string& value) {
  kAllowedValues.addPending(*this, {value});
}

void StringBasedParamData::Impl::BuilderImpl::doAddAllowedValues(
    std::initializer_list<std::u16string> values) {
  kAllowedValues.addPending(*this, values);
}

void StringBasedParamData::Impl::BuilderImpl::doClearAllowedValues() {
  kAllowedValues.clearPending(*this);
}

void StringBasedParamData::Impl::BuilderImpl::doSetRegex(const std::u16string& value) {
  kRegex.setPending(*this, value);
}

std::u16string StringBasedParamData::Impl::BuilderImpl::getRegex() const {
  return kRegex.getPending(*this, {});
}

void StringBasedParamData::Impl::BuilderImpl::doSetRegexDescription(const std::u16string& value) {
  kRegexDescription.setPending(*this, value);
}

std::u16string StringBasedParamData::Impl::BuilderImpl::getRegexDescription() const {
  return kRegexDescription.getPending(*this, {});
}

const query::AttributeOf<StringBasedParamData, bool>& StringBasedParamData::enabled() {
  return query::staticConstrainable<query::AttributeOf<StringBasedParamData, bool>,
      Meta::at<Meta::kDataObject_Enabled>>();
}

const query::AttributeOf<StringBasedParamData, bool>& StringBasedParamData::visible() {
  return query::staticConstrainable<query::AttributeOf<StringBasedParamData, bool>,
      Meta::at<Meta::kDataObject_Visible>>();
}

const query::AttributeOf<StringBasedParamData, bool>& StringBasedParamData::refreshable() {
  return query::staticConstrainable<query::AttributeOf<StringBasedParamData, bool>,
      Meta::at<Meta::kParamData_Refreshable>>();
}

const query::AttributeOf<StringBasedParamData, std::u16string>& StringBasedParamData::regex() {
  return query::staticConstrainable<query::AttributeOf<StringBasedParamData, std::u16string>,
      Meta::at<Meta::kStringBasedParamData_Regex>>();
}

StringBasedParamData::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : ParamData::Constrainables(query, type, mode),
    regex(query::InstanceAttachment(*this), Meta::at<Meta::kStringBasedParamData_Regex>()) {}

StringBasedParamData::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::data
