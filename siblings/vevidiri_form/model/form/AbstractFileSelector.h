// Generated from metamodel/siblings/form.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Element.h"

namespace dozedoro::internal::form::model {

namespace members = vevidiri::members;

/// The base of the controls with which a user selects files.
class FUNDIX_EXPORT AbstractFileSelector : public kd::zero::ModelElement {
 public:
  class Impl;
  class Builder;  // Never defined: the class is abstract.
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<AbstractFileSelector>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static void create(const kd::zero::Model&, const kd::zero::Uuid& = {}) = delete;

  AbstractFileSelector() = default;
  explicit AbstractFileSelector(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;
};

class FUNDIX_EXPORT AbstractFileSelector::Impl : public members::Element {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  AbstractFileSelector This() const noexcept {
    return AbstractFileSelector(const_cast<Impl*>(this));
  }
};

class FUNDIX_EXPORT AbstractFileSelector::Impl::BuilderImpl : public members::Element::BuilderImpl {
 public:
  using members::Element::BuilderImpl::BuilderImpl;
};

template <class Self, class Levels>
class FUNDIX_EXPORT AbstractFileSelector::Impl::BuilderBase
    : public members::Element::BuilderBase<Self, Levels> {
  using Base = members::Element::BuilderBase<Self, Levels>;

 public:
  using Base::Base;
};

class FUNDIX_EXPORT AbstractFileSelector::Constrainables
    : public kd::zero::ModelElement::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);
};

inline AbstractFileSelector::AbstractFileSelector(Impl* impl) noexcept
    : kd::zero::ModelElement(impl) {}

inline auto AbstractFileSelector::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto AbstractFileSelector::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

}  // namespace dozedoro::internal::form::model
