// Generated from metamodel/siblings/form.yaml by scripts/generate. Do not edit.
#include "vevidiri_form/model/form/AbstractFileSelector.h"

#include "vevidiri_form/meta/MetaPackageVevidiri_form_datamodel.h"

namespace dozedoro::internal::form::model {

namespace query = kd::zero::query;

constinit const members::Level AbstractFileSelector::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kAbstractFileSelector>,
    .super = nullptr,
    .propertyCount = 0,
    .members = members::list<>,
};

const kd::zero::meta::Class& AbstractFileSelector::metaClass() {
  return Meta::at<Meta::kAbstractFileSelector>();
}

AbstractFileSelector::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : members::Element(model, uuid) {}

AbstractFileSelector::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : members::Element(builder, uuid) {}

const members::Level& AbstractFileSelector::Impl::level() const noexcept { return kLevel; }

AbstractFileSelector::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : kd::zero::ModelElement::Constrainables(query, type, mode) {}

AbstractFileSelector::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace dozedoro::internal::form::model
