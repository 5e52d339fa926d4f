// Generated from metamodel/runtime.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/runtime/MetaMessage.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"
#include "vevidiri_form/meta/MetaPackageVevidiri_form_datamodel.h"

namespace vevidiri::internal::config::runtime {

namespace query = kd::zero::query;

constinit const members::Level MetaMessage::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kMetaMessage>,
    .super = &dozedoro::internal::form::model::DecoratedMessage::Impl::kLevel,
    .propertyCount = 3,
    .members = members::list<>,
};

const kd::zero::meta::Class& MetaMessage::metaClass() { return Meta::at<Meta::kMetaMessage>(); }

MetaMessage MetaMessage::create(const kd::zero::Model& model, const kd::zero::Uuid& uuid) {
  return Impl::create<MetaMessage>(model, uuid);
}

MetaMessage::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : dozedoro::internal::form::model::DecoratedMessage::Impl(model, uuid) {}

MetaMessage::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : dozedoro::internal::form::model::DecoratedMessage::Impl(builder, uuid) {}

const members::Level& MetaMessage::Impl::level() const noexcept { return kLevel; }

MetaMessage::Builder::Builder() = default;

MetaMessage::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {}

const query::AttributeOf<MetaMessage, bool>& MetaMessage::sticky() {
  return query::staticConstrainable<query::AttributeOf<MetaMessage, bool>,
      MetaPackageVevidiri_form_datamodel::at<
      MetaPackageVevidiri_form_datamodel::kDecoratedMessage_Sticky>>();
}

MetaMessage::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : dozedoro::internal::form::model::DecoratedMessage::Constrainables(query, type, mode) {}

MetaMessage::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::runtime
