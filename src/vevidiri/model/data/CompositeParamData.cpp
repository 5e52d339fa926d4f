// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/data/CompositeParamData.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::data {

namespace query = kd::zero::query;

constinit const members::ValueList<CompositeEntry>
    CompositeParamData::Impl::kValue(Meta::at<Meta::kCompositeParamData_Value>, 7,
    members::field<&Impl::m_value>);
constinit const members::ValueList<std::u16string>
    CompositeParamData::Impl::kRequiredFields(Meta::at<Meta::kCompositeParamData_RequiredFields>, 8,
    members::field<&Impl::m_requiredFields>);
constinit const members::ValueList<std::u16string>
    CompositeParamData::Impl::kAllowedFields(Meta::at<Meta::kCompositeParamData_AllowedFields>, 9,
    members::field<&Impl::m_allowedFields>);

constinit const members::Level CompositeParamData::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kCompositeParamData>,
    .super = &ParamData::Impl::kLevel,
    .propertyCount = 9,
    .members = members::list<kValue, kRequiredFields, kAllowedFields>,
};

const kd::zero::meta::Class& CompositeParamData::metaClass() {
  return Meta::at<Meta::kCompositeParamData>();
}

CompositeParamData CompositeParamData::create(const kd::zero::Model& model,
    const kd::zero::Uuid& uuid) {
  return Impl::create<CompositeParamData>(model, uuid);
}

CompositeParamData::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : ParamData::Impl(model, uuid), m_value(kValue.makeSequence(this)),
    m_requiredFields(kRequiredFields.makeSequence(this)),
    m_allowedFields(kAllowedFields.makeSequence(this)) {}

CompositeParamData::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : ParamData::Impl(builder, uuid), m_value(kValue.makeSequence(this)),
    m_requiredFields(kRequiredFields.makeSequence(this)),
    m_allowedFields(kAllowedFields.makeSequence(this)) {}

const members::Level& CompositeParamData::Impl::level() const noexcept { return kLevel; }

void CompositeParamData::Impl::BuilderImpl::doAddValue(const CompositeEntry& value) {
  kValue.addPending(*this, {value});
}

void CompositeParamData::Impl::BuilderImpl::doAddValue(
    std::initializer_list<CompositeEntry> values) {
  kValue.addPending(*this, values);
}

void CompositeParamData::Impl::BuilderImpl::doClearValue() { kValue.clearPending(*this); }

void CompositeParamData::Impl::BuilderImpl::doAddRequiredFields(const std::u16string& value) {
  kRequiredFields.addPending(*this, {value});
}

void CompositeParamData::Impl::BuilderImpl::doAddRequiredFields(
    std::initializer_list<std::u16string> values) {
  kRequiredFields.addPending(*this, values);
}

void CompositeParamData::Impl::BuilderImpl::doClearRequiredFields() {
  kRequiredFields.clearPending(*this);
}

void CompositeParamData::Impl::BuilderImpl::doAddAllowedFields(const std::u16string& value) {
  kAllowedFields.addPending(*this, {value});
}

void CompositeParamData::Impl::BuilderImpl::doAddAllowedFields(
    std::initializer_list<std::u16string> values) {
  kAllowedFields.addPending(*this, values);
}

void CompositeParamData::Impl::BuilderImpl::doClearAllowedFields() {
  kAllowedFields.clearPending(*this);
}

CompositeParamData::Builder::Builder() = default;

CompositeParamData::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {}

const query::AttributeOf<CompositeParamData, bool>& CompositeParamData::enabled() {
  return query::staticConstrainable<query::AttributeOf<CompositeParamData, bool>,
      Meta::at<Meta::kDataObject_Enabled>>();
}

const query::AttributeOf<CompositeParamData, bool>& CompositeParamData::visible() {
  return query::staticConstrainable<query::AttributeOf<CompositeParamData, bool>,
      Meta::at<Meta::kDataObject_Visible>>();
}

const query::AttributeOf<CompositeParamData, bool>& CompositeParamData::refreshable() {
  return query::staticConstrainable<query::AttributeOf<CompositeParamData, bool>,
      Meta::at<Meta::kParamData_Refreshable>>();
}

CompositeParamData::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : ParamData::Constrainables(query, type, mode) {}

CompositeParamData::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::data
