// Generated from metamodel/siblings/script.yaml by scripts/generate. Do not edit.
#include "vevidiri_utils/model/script/AnnotatedScript.h"

#include "vevidiri_utils/meta/MetaPackageVevidiri_utils_datamodel.h"

namespace vevidiri::internal::script {

namespace query = kd::zero::query;

constinit const members::Attribute<std::u16string>
    AnnotatedScript::Impl::kText(Meta::at<Meta::kAnnotatedScript_Text>, 1,
    members::field<&Impl::m_text>);

constinit const members::Level AnnotatedScript::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kAnnotatedScript>,
    .super = nullptr,
    .propertyCount = 1,
    .members = members::list<kText>,
};

const kd::zero::meta::Class& AnnotatedScript::metaClass() {
  return Meta::at<Meta::kAnnotatedScript>();
}

AnnotatedScript AnnotatedScript::create(const kd::zero::Model& model, const kd::zero::Uuid& uuid) {
  return Impl::create<AnnotatedScript>(model, uuid);
}

AnnotatedScript::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : members::Element(model, uuid) {}

AnnotatedScript::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : members::Element(builder, uuid) {}

const members::Level& AnnotatedScript::Impl::level() const noexcept { return kLevel; }

void AnnotatedScript::Impl::setText(const std::u16string& value) { kText.set(*this, value); }

void AnnotatedScript::Impl::BuilderImpl::doSetText(const std::u16string& value) {
  kText.setPending(*this, value);
}

std::u16string AnnotatedScript::Impl::BuilderImpl::getText() const {
  return kText.getPending(*this, {});
}

AnnotatedScript::Builder::Builder() = default;

AnnotatedScript::Builder::Builder(const kd::zero::Model& model) : ConcreteBuilder(model) {}

const query::AttributeOf<AnnotatedScript, std::u16string>& AnnotatedScript::text() {
  return query::staticConstrainable<query::AttributeOf<AnnotatedScript, std::u16string>,
      Meta::at<Meta::kAnnotatedScript_Text>>();
}

AnnotatedScript::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : kd::zero::ModelElement::Constrainables(query, type, mode),
    text(query::InstanceAttachment(*this), Meta::at<Meta::kAnnotatedScript_Text>()) {}

AnnotatedScript::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::script
