// Generated from metamodel/siblings/script.yaml by scripts/generate. Do not edit.
#include "vevidiri_utils/model/script/TextDelta.h"

#include "vevidiri_utils/meta/MetaPackageVevidiri_utils_datamodel.h"

namespace vevidiri::internal::script {

namespace query = kd::zero::query;

constinit const members::Attribute<std::u16string>
    TextDelta::Impl::kText(Meta::at<Meta::kTextDelta_Text>, 1, members::field<&Impl::m_text>);

constinit const members::Level TextDelta::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kTextDelta>,
    .super = nullptr,
    .propertyCount = 1,
    .members = members::list<kText>,
};

const kd::zero::meta::Class& TextDelta::metaClass() { return Meta::at<Meta::kTextDelta>(); }

TextDelta TextDelta::create(const kd::zero::Model& model, const kd::zero::Uuid& uuid) {
  return Impl::create<TextDelta>(model, uuid);
}

TextDelta::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : members::Element(model, uuid) {}

TextDelta::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : members::Element(builder, uuid) {}

const members::Level& TextDelta::Impl::level() const noexcept { return kLevel; }

void TextDelta::Impl::setText(const std::u16string& value) { kText.set(*this, value); }

void TextDelta::Impl::BuilderImpl::doSetText(const std::u16string& value) {
  kText.setPending(*this, value);
}

std::u16string TextDelta::Impl::BuilderImpl::getText() const { return kText.getPending(*this, {}); }

TextDelta::Builder::Builder() = default;

TextDelta::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {}

const query::AttributeOf<TextDelta, std::u16string>& TextDelta::text() {
  return query::staticConstrainable<query::AttributeOf<TextDelta, std::u16string>,
      Meta::at<Meta::kTextDelta_Text>>();
}

TextDelta::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : kd::zero::ModelElement::Constrainables(query, type, mode),
    text(query::InstanceAttachment(*this), Meta::at<Meta::kTextDelta_Text>()) {}

TextDelta::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::script
