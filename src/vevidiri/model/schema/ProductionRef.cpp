// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/schema/ProductionRef.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::schema {

namespace query = kd::zero::query;

constinit const members::Key ProductionRef::Impl::kTargetKey(
    Meta::at<Meta::kProductionRef_TargetKey>, 1, members::field<&Impl::m_targetKey>,
    members::Key::via<Impl, &Impl::setTargetKey>);
constinit const members::HostArray ProductionRef::Impl::kProductionConfig(
    Meta::at<Meta::kProductionRef_ProductionConfig>, 2, members::field<&Impl::m_productionConfig>);

constinit const members::Level ProductionRef::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kProductionRef>,
    .super = nullptr,
    .propertyCount = 2,
    .members = members::list<kTargetKey, kProductionConfig>,
};

const kd::zero::meta::Class& ProductionRef::metaClass() { return Meta::at<Meta::kProductionRef>(); }

ProductionRef ProductionRef::create(const kd::zero::Model& model, const kd::zero::Uuid& uuid) {
  return Impl::create<ProductionRef>(model, uuid);
}

ProductionRef::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : members::Element(model, uuid) {}

ProductionRef::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : members::Element(builder, uuid) {}

const members::Level& ProductionRef::Impl::level() const noexcept { return kLevel; }

void ProductionRef::Impl::setTargetKey(const std::u16string& value) {
  kTargetKey.rekey(*this, value);
}

void ProductionRef::Impl::setProductionConfig(const qxArray* value) {
  kProductionConfig.set(*this, value);
}

void ProductionRef::Impl::BuilderImpl::doSetTargetKey(const std::u16string& value) {
  kTargetKey.setPending(*this, value);
}

std::u16string ProductionRef::Impl::BuilderImpl::getTargetKey() const {
  return kTargetKey.getPending(*this, {});
}

void ProductionRef::Impl::BuilderImpl::doSetProductionConfig(const qxArray* value) {
  kProductionConfig.setPending(*this, value);
}

const qxArray* ProductionRef::Impl::BuilderImpl::getProductionConfig() const {
  return kProductionConfig.getPending(*this);
}

ProductionRef::Builder::Builder() = default;

ProductionRef::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {}

ProductionRef::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : kd::zero::ModelElement::Constrainables(query, type, mode) {}

ProductionRef::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::schema
