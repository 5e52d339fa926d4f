// Generated from metamodel/siblings/script.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Attribute.h"
#include "vevidiri/members/Element.h"

namespace vevidiri::internal::script {

/// The difference between two versions of a text.
class FUNDIX_EXPORT TextDelta : public kd::zero::ModelElement {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<TextDelta>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static TextDelta create(const kd::zero::Model& model, const kd::zero::Uuid& uuid = {});

  TextDelta() = default;
  explicit TextDelta(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The difference, written out.
  const std::u16string& getText() const;
  void setText(const std::u16string& value) const;

  static const kd::zero::query::AttributeOf<TextDelta, std::u16string>& text();
};

class FUNDIX_EXPORT TextDelta::Impl : public members::Element {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  TextDelta This() const noexcept { return TextDelta(const_cast<Impl*>(this)); }

  const std::u16string& getText() const { return m_text; }
  void setText(const std::u16string& value);

 protected:
  static const members::Attribute<std::u16string> kText;

 private:
  std::u16string m_text;
};

class FUNDIX_EXPORT TextDelta::Impl::BuilderImpl : public members::Element::BuilderImpl {
 public:
  using members::Element::BuilderImpl::BuilderImpl;

  void doSetText(const std::u16string& value);
  std::u16string getText() const;
};

template <class Self, class Levels>
class FUNDIX_EXPORT TextDelta::Impl::BuilderBase
    : public members::Element::BuilderBase<Self, Levels> {
  using Base = members::Element::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& setText(const std::u16string& value) {
    this->doSetText(value);
    return this->mark(kText);
  }
};

class FUNDIX_EXPORT TextDelta::Builder final : public members::ConcreteBuilder<TextDelta> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT TextDelta::Constrainables : public kd::zero::ModelElement::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceAttribute<std::u16string> text;
};

inline TextDelta::TextDelta(Impl* impl) noexcept : kd::zero::ModelElement(impl) {}

inline auto TextDelta::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto TextDelta::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline const std::u16string& TextDelta::getText() const { return (*this)->getText(); }

inline void TextDelta::setText(const std::u16string& value) const { (*this)->setText(value); }

}  // namespace vevidiri::internal::script
