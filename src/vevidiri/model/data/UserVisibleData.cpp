// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/data/UserVisibleData.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::data {

namespace query = kd::zero::query;

constinit const members::Attribute<zqboost::optional<std::u16string>>
    UserVisibleData::Impl::kName(Meta::at<Meta::kUserVisibleData_Name>, 3,
    members::field<&Impl::m_name>);
constinit const members::Attribute<zqboost::optional<std::u16string>>
    UserVisibleData::Impl::kDescription(Meta::at<Meta::kUserVisibleData_Description>, 4,
    members::field<&Impl::m_description>);
constinit const members::Attribute<zqboost::optional<util::DocRef>>
    UserVisibleData::Impl::kHelp(Meta::at<Meta::kUserVisibleData_Help>, 5,
    members::field<&Impl::m_help>);

constinit const members::Level UserVisibleData::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kUserVisibleData>,
    .super = &DataObject::Impl::kLevel,
    .propertyCount = 5,
    .members = members::list<kName, kDescription, kHelp>,
};

const kd::zero::meta::Class& UserVisibleData::metaClass() {
  return Meta::at<Meta::kUserVisibleData>();
}

UserVisibleData UserVisibleData::create(const kd::zero::Model& model, const kd::zero::Uuid& uuid) {
  return Impl::create<UserVisibleData>(model, uuid);
}

UserVisibleData::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : DataObject::Impl(model, uuid) {}

UserVisibleData::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : DataObject::Impl(builder, uuid) {}

const members::Level& UserVisibleData::Impl::level() const noexcept { return kLevel; }

void UserVisibleData::Impl::setName(const zqboost::optional<std::u16string>& value) {
  kName.set(*this, value);
}

void UserVisibleData::Impl::setDescription(const zqboost::optional<std::u16string>& value) {
  kDescription.set(*this, value);
}

void UserVisibleData::Impl::setHelp(const zqboost::optional<util::DocRef>& value) {
  kHelp.set(*this, value);
}

void UserVisibleData::Impl::BuilderImpl::doSetName(const zqboost::optional<std::u16string>& value) {
  kName.setPending(*this, value);
}

zqboost::optional<std::u16string> UserVisibleData::Impl::BuilderImpl::getName() const {
  return kName.getPending(*this, {});
}

void UserVisibleData::Impl::BuilderImpl::doSetDescription(
    const zqboost::optional<std::u16string>& value) {
  kDescription.setPending(*this, value);
}

zqboost::optional<std::u16string> UserVisibleData::Impl::BuilderImpl::getDescription() const {
  return kDescription.getPending(*this, {});
}

void UserVisibleData::Impl::BuilderImpl::doSetHelp(const zqboost::optional<util::DocRef>& value) {
  kHelp.setPending(*this, value);
}

zqboost::optional<util::DocRef> UserVisibleData::Impl::BuilderImpl::getHelp() const {
  return kHelp.getPending(*this, {});
}

UserVisibleData::Builder::Builder() = default;

UserVisibleData::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {}

const query::AttributeOf<UserVisibleData, bool>& UserVisibleData::enabled() {
  return query::staticConstrainable<query::AttributeOf<UserVisibleData, bool>,
      Meta::at<Meta::kDataObject_Enabled>>();
}

const query::AttributeOf<UserVisibleData, bool>& UserVisibleData::visible() {
  return query::staticConstrainable<query::AttributeOf<UserVisibleData, bool>,
      Meta::at<Meta::kDataObject_Visible>>();
}

UserVisibleData::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : DataObject::Constrainables(query, type, mode) {}

UserVisibleData::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::data
