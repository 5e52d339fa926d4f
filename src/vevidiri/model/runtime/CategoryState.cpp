// Generated from metamodel/runtime.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/runtime/CategoryState.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"
#include "vevidiri/model/data/UserVisibleData.h"
#include "vevidiri/model/runtime/ControllableState.h"
#include "vevidiri/model/runtime/ParamState.h"

namespace vevidiri::internal::config::runtime {

namespace query = kd::zero::query;

constinit const members::References CategoryState::Impl::kContents(
    Meta::at<Meta::kCategoryState_Contents>, 10, members::field<&Impl::m_contents>);
constinit const members::View CategoryState::Impl::kSubCategories(
    Meta::at<Meta::kCategoryState_SubCategories>, 0, members::field<&Impl::m_subCategories>);
constinit const members::View CategoryState::Impl::kParams(Meta::at<Meta::kCategoryState_Params>, 0,
    members::field<&Impl::m_params>);
constinit const members::Containment CategoryState::Impl::kData(Meta::at<Meta::kCategoryState_Data>,
    11, members::field<&Impl::m_data>);

constinit const members::Level CategoryState::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kCategoryState>,
    .super = &ControllableState::Impl::kLevel,
    .propertyCount = 11,
    .members = members::list<kContents, kSubCategories, kParams, kData>,
};

const kd::zero::meta::Class& CategoryState::metaClass() { return Meta::at<Meta::kCategoryState>(); }

CategoryState CategoryState::create(const kd::zero::Model& model, const kd::zero::Uuid& uuid) {
  return Impl::create<CategoryState>(model, uuid);
}

data::UserVisibleData CategoryState::getData() const { return (*this)->getData(); }

data::UserVisibleData CategoryState::createIntoData(
    members::BuilderWrapper<data::UserVisibleData> child, const kd::zero::Uuid& uuid) const {
  return (*this)->createIntoData(child, uuid);
}

CategoryState::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : ControllableState::Impl(model, uuid),
    m_contents(kContents.makeSequence<ControllableState>(this)),
    m_subCategories(kSubCategories.makeView<CategoryState>(this, m_contents)),
    m_params(kParams.makeView<ParamState>(this, m_contents)) {}

CategoryState::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : ControllableState::Impl(builder, uuid),
    m_contents(kContents.makeSequence<ControllableState>(this)),
    m_subCategories(kSubCategories.makeView<CategoryState>(this, m_contents)),
    m_params(kParams.makeView<ParamState>(this, m_contents)) {}

const members::Level& CategoryState::Impl::level() const noexcept { return kLevel; }

const kd::zero::ElementSequence<ControllableState>& CategoryState::Impl::getContents() const {
  return kContents.access(*this, m_contents);
}

kd::zero::ElementSequence<ControllableState>& CategoryState::Impl::getContentsMutable() {
  return kContents.access(*this, m_contents);
}

data::UserVisibleData CategoryState::Impl::getData() const {
  return kData.get<data::UserVisibleData>(*this);
}

void CategoryState::Impl::setData(const data::UserVisibleData& value) { kData.set(*this, value); }

void CategoryState::Impl::basicSetData(const data::UserVisibleData& value) {
  kData.basicSet(*this, value);
}

data::UserVisibleData CategoryState::Impl::createIntoData(
    members::BuilderWrapper<data::UserVisibleData> child, const kd::zero::Uuid& uuid) {
  return kData.createInto(*this, child, uuid);
}

void CategoryState::Impl::BuilderImpl::doAddContents(const ControllableState& value) {
  kContents.addPending(*this, value);
}

void CategoryState::Impl::BuilderImpl::doClearContents() { kContents.clearPending(*this); }

void CategoryState::Impl::BuilderImpl::doSetData(
    std::unique_ptr<kd::zero::ModelElement::Builder> child) {
  kData.setPending(*this, std::move(child));
}

data::UserVisibleData CategoryState::Impl::BuilderImpl::getData() const {
  return kData.createPending<data::UserVisibleData>(*this);
}

CategoryState::Builder::Builder() = default;

CategoryState::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {}

const query::AttributeOf<CategoryState, std::u16string>& CategoryState::key() {
  return query::staticConstrainable<query::AttributeOf<CategoryState, std::u16string>,
      Meta::at<Meta::kGlobalState_Key>>();
}

const query::AttributeOf<CategoryState, bool>& CategoryState::initialized() {
  return query::staticConstrainable<query::AttributeOf<CategoryState, bool>,
      Meta::at<Meta::kGlobalState_Initialized>>();
}

const query::AttributeOf<CategoryState, bool>& CategoryState::inPerspective() {
  return query::staticConstrainable<query::AttributeOf<CategoryState, bool>,
      Meta::at<Meta::kControllableState_InPerspective>>();
}

const query::AttributeOf<CategoryState, bool>& CategoryState::effectiveVisible() {
  return query::staticConstrainable<query::AttributeOf<CategoryState, bool>,
      Meta::at<Meta::kControllableState_EffectiveVisible>>();
}

const query::AttributeOf<CategoryState, bool>& CategoryState::dirty() {
  return query::staticConstrainable<query::AttributeOf<CategoryState, bool>,
      Meta::at<Meta::kControllableState_Dirty>>();
}

const query::RelationOf<CategoryState, CategoryState>& CategoryState::category() {
  return query::staticConstrainable<query::RelationOf<CategoryState, CategoryState>,
      Meta::at<Meta::kControllableState_Category>>();
}

const query::RelationOf<CategoryState, data::UserVisibleData>& CategoryState::data() {
  return query::staticConstrainable<query::RelationOf<CategoryState, data::UserVisibleData>,
      Meta::at<Meta::kCategoryState_Data>>();
}

const query::RelationOf<CategoryState, MetaMessage>& CategoryState::messages() {
  return query::staticConstrainable<query::RelationOf<CategoryState, MetaMessage>,
      Meta::at<Meta::kControllableState_Messages>>();
}

const query::RelationOf<CategoryState, Metadata>& CategoryState::metadata() {
  return query::staticConstrainable<query::RelationOf<CategoryState, Metadata>,
      Meta::at<Meta::kControllableState_Metadata>>();
}

const query::RelationOf<CategoryState, TagState>& CategoryState::tags() {
  return query::staticConstrainable<query::RelationOf<CategoryState, TagState>,
      Meta::at<Meta::kControllableState_Tags>>();
}

const query::RelationOf<CategoryState, ControllableState>& CategoryState::contents() {
  return query::staticConstrainable<query::RelationOf<CategoryState, ControllableState>,
      Meta::at<Meta::kCategoryState_Contents>>();
}

CategoryState::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : ControllableState::Constrainables(query, type, mode),
    data(query::InstanceAttachment(*this), Meta::at<Meta::kCategoryState_Data>()),
    contents(query::InstanceAttachment(*this), Meta::at<Meta::kCategoryState_Contents>()) {}

CategoryState::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::runtime
