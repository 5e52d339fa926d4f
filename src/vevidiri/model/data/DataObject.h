// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Attribute.h"
#include "vevidiri/members/Element.h"

namespace vevidiri::internal::config::data {

/// Anything that can be enabled and shown.
class FUNDIX_EXPORT DataObject : public kd::zero::ModelElement {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<DataObject>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static DataObject create(const kd::zero::Model& model, const kd::zero::Uuid& uuid = {});

  DataObject() = default;
  explicit DataObject(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// Whether a user may change it.
  bool getEnabled() const;
  void setEnabled(bool value) const;

  /// Whether a user sees it.
  bool getVisible() const;
  void setVisible(bool value) const;

  static const kd::zero::query::AttributeOf<DataObject, bool>& enabled();
  static const kd::zero::query::AttributeOf<DataObject, bool>& visible();
};

class FUNDIX_EXPORT DataObject::Impl : public members::Element {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  DataObject This() const noexcept { return DataObject(const_cast<Impl*>(this)); }

  bool getEnabled() const { return m_enabled; }
  void setEnabled(bool value);

  bool getVisible() const { return m_visible; }
  void setVisible(bool value);

 protected:
  static const members::Attribute<bool> kEnabled;
  static const members::Attribute<bool> kVisible;

 private:
  bool m_enabled = true;
  bool m_visible = true;
};

class FUNDIX_EXPORT DataObject::Impl::BuilderImpl : public members::Element::BuilderImpl {
 public:
  using members::Element::BuilderImpl::BuilderImpl;

  void doSetEnabled(bool value);
  bool getEnabled() const;

  void doSetVisible(bool value);
  bool getVisible() const;
};

template <class Self, class Levels>
class FUNDIX_EXPORT DataObject::Impl::BuilderBase
    : public members::Element::BuilderBase<Self, Levels> {
  using Base = members::Element::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& setEnabled(bool value) {
    this->doSetEnabled(value);
    return this->mark(kEnabled);
  }
  Self& setVisible(bool value) {
    this->doSetVisible(value);
    return this->mark(kVisible);
  }
};

class FUNDIX_EXPORT DataObject::Builder final : public members::ConcreteBuilder<DataObject> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT DataObject::Constrainables : public kd::zero::ModelElement::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceAttribute<bool> enabled;
  kd::zero::query::InstanceAttribute<bool> visible;
};

inline DataObject::DataObject(Impl* impl) noexcept : kd::zero::ModelElement(impl) {}

inline auto DataObject::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto DataObject::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline bool DataObject::getEnabled() const { return (*this)->getEnabled(); }

inline void DataObject::setEnabled(bool value) const { (*this)->setEnabled(value); }

inline bool DataObject::getVisible() const { return (*this)->getVisible(); }

inline void DataObject::setVisible(bool value) const { (*this)->setVisible(value); }

}  // namespace vevidiri::internal::config::data
