// Generated from metamodel/siblings/script.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Attribute.h"
#include "vevidiri/members/Element.h"

namespace vevidiri::internal::script {

/// A script that a production generated.
class FUNDIX_EXPORT AnnotatedScript : public kd::zero::ModelElement {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<AnnotatedScript>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static AnnotatedScript create(const kd::zero::Model& model, const kd::zero::Uuid& uuid = {});

  AnnotatedScript() = default;
  explicit AnnotatedScript(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The script's source.
  const std::u16string& getText() const;
  void setText(const std::u16string& value) const;

  static const kd::zero::query::AttributeOf<AnnotatedScript, std::u16string>& text();
};

class FUNDIX_EXPORT AnnotatedScript::Impl : public members::Element {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  AnnotatedScript This() const noexcept { return AnnotatedScript(const_cast<Impl*>(this)); }

  const std::u16string& getText() const { return m_text; }
  void setText(const std::u16string& value);

 protected:
  static const members::Attribute<std::u16string> kText;

 private:
  std::u16string m_text;
};

class FUNDIX_EXPORT AnnotatedScript::Impl::BuilderImpl : public members::Element::BuilderImpl {
 public:
  using members::Element::BuilderImpl::BuilderImpl;

  void doSetText(const std::u16string& value);
  std::u16string getText() const;
};

template <class Self, class Levels>
class FUNDIX_EXPORT AnnotatedScript::Impl::BuilderBase
    : public members::Element::BuilderBase<Self, Levels> {
  using Base = members::Element::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& setText(const std::u16string& value) {
    this->doSetText(value);
    return this->mark(kText);
  }
};

class FUNDIX_EXPORT AnnotatedScript::Builder final
    : public members::ConcreteBuilder<AnnotatedScript> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT AnnotatedScript::Constrainables
    : public kd::zero::ModelElement::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceAttribute<std::u16string> text;
};

inline AnnotatedScript::AnnotatedScript(Impl* impl) noexcept : kd::zero::ModelElement(impl) {}

inline auto AnnotatedScript::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto AnnotatedScript::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline const std::u16string& AnnotatedScript::getText() const { return (*this)->getText(); }

inline void AnnotatedScript::setText(const std::u16string& value) const { (*this)->setText(value); }

}  // namespace vevidiri::internal::script
