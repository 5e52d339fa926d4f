// Generated from metamodel/siblings/form.yaml by scripts/generate. Do not edit.
#include "vevidiri_form/model/form/DecoratedMessage.h"

#include "vevidiri_form/meta/MetaPackageVevidiri_form_datamodel.h"

namespace dozedoro::internal::form::model {

namespace query = kd::zero::query;

constinit const members::Attribute<std::u16string>
    DecoratedMessage::Impl::kSummary(Meta::at<Meta::kDecoratedMessage_Summary>, 1,
    members::field<&Impl::m_summary>);
constinit const members::Attribute<std::u16string>
    DecoratedMessage::Impl::kDetails(Meta::at<Meta::kDecoratedMessage_Details>, 2,
    members::field<&Impl::m_details>);
constinit const members::Attribute<bool>
    DecoratedMessage::Impl::kSticky(Meta::at<Meta::kDecoratedMessage_Sticky>, 3,
    members::field<&Impl::m_sticky>);

constinit const members::Level DecoratedMessage::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kDecoratedMessage>,
    .super = nullptr,
    .propertyCount = 3,
    .members = members::list<kSummary, kDetails, kSticky>,
};

const kd::zero::meta::Class& DecoratedMessage::metaClass() {
  return Meta::at<Meta::kDecoratedMessage>();
}

DecoratedMessage DecoratedMessage::create(const kd::zero::Model& model,
    const kd::zero::Uuid& uuid) {
  return Impl::create<DecoratedMessage>(model, uuid);
}

DecoratedMessage::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : members::Element(model, uuid) {}

DecoratedMessage::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : members::Element(builder, uuid) {}

const members::Level& DecoratedMessage::Impl::level() const noexcept { return kLevel; }

void DecoratedMessage::Impl::setSummary(const std::u16string& value) { kSummary.set(*this, value); }

void DecoratedMessage::Impl::setDetails(const std::u16string& value) { kDetails.set(*this, value); }

void DecoratedMessage::Impl::setSticky(bool value) { kSticky.set(*this, value); }

void DecoratedMessage::Impl::BuilderImpl::doSetSummary(const std::u16string& value) {
  kSummary.setPending(*this, value);
}

std::u16string DecoratedMessage::Impl::BuilderImpl::getSummary() const {
  return kSummary.getPending(*this, {});
}

void DecoratedMessage::Impl::BuilderImpl::doSetDetails(const std::u16string& value) {
  kDetails.setPending(*this, value);
}

std::u16string DecoratedMessage::Impl::BuilderImpl::getDetails() const {
  return kDetails.getPending(*this, {});
}

void DecoratedMessage::Impl::BuilderImpl::doSetSticky(bool value) {
  kSticky.setPending(*this, value);
}

bool DecoratedMessage::Impl::BuilderImpl::getSticky() const {
  return kSticky.getPending(*this, false);
}

DecoratedMessage::Builder::Builder() = default;

DecoratedMessage::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {}

const query::AttributeOf<DecoratedMessage, bool>& DecoratedMessage::sticky() {
  return query::staticConstrainable<query::AttributeOf<DecoratedMessage, bool>,
      Meta::at<Meta::kDecoratedMessage_Sticky>>();
}

DecoratedMessage::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : kd::zero::ModelElement::Constrainables(query, type, mode),
    sticky(query::InstanceAttachment(*this), Meta::at<Meta::kDecoratedMessage_Sticky>()) {}

DecoratedMessage::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace dozedoro::internal::form::model
