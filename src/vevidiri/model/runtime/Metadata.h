// Generated from metamodel/runtime.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/HostArray.h"
#include "vevidiri/members/Key.h"
#include "vevidiri_form/model/form/TransportableValue.h"

namespace vevidiri::internal::config::runtime {

/// One named fact in a metadata map.
class FUNDIX_EXPORT Metadata : public dozedoro::internal::form::model::TransportableValue {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<Metadata>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static Metadata create(const kd::zero::Model& model, const kd::zero::Uuid& uuid = {});

  Metadata() = default;
  explicit Metadata(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The name under which the map holds it.
  const std::u16string& getProperty() const;
  void setProperty(const std::u16string& value) const;

  /// The fact as a host value.
  const qxArray* getValue() const;
  void setValue(const qxArray* value) const;

  static const kd::zero::query::AttributeOf<Metadata, std::u16string, true>& stringValue();
  static const kd::zero::query::AttributeOf<Metadata, std::int32_t, true>& intValue();
  static const kd::zero::query::AttributeOf<Metadata, double, true>& doubleValue();
  static const kd::zero::query::AttributeOf<Metadata, bool, true>& booleanValue();
  static const kd::zero::query::AttributeOf<Metadata, std::u16string>& property();
};

class FUNDIX_EXPORT Metadata::Impl
    : public dozedoro::internal::form::model::TransportableValue::Impl {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  Metadata This() const noexcept { return Metadata(const_cast<Impl*>(this)); }

  const std::u16string& getProperty() const { return m_property; }
  void setProperty(const std::u16string& value);

  const qxArray* getValue() const { return m_value.get(); }
  void setValue(const qxArray* value);

 protected:
  static const members::Key kProperty;
  static const members::HostArray kValue;

 private:
  std::u16string m_property;
  hobj::PropertyArray m_value;
};

class FUNDIX_EXPORT Metadata::Impl::BuilderImpl
    : public dozedoro::internal::form::model::TransportableValue::Impl::BuilderImpl {
 public:
  using dozedoro::internal::form::model::TransportableValue::Impl::BuilderImpl::BuilderImpl;

  void doSetProperty(const std::u16string& value);
  std::u16string getProperty() const;

  void doSetValue(const qxArray* value);
  const qxArray* getValue() const;
};

template <class Self, class Levels>
class FUNDIX_EXPORT Metadata::Impl::BuilderBase
    : public dozedoro::internal::form::model::TransportableValue::Impl::BuilderBase<Self, Levels> {
  using Base = dozedoro::internal::form::model::TransportableValue::Impl::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& setProperty(const std::u16string& value) {
    this->doSetProperty(value);
    return this->mark(kProperty);
  }
  Self& setValue(const qxArray* value) {
    this->doSetValue(value);
    return this->mark(kValue);
  }
};

class FUNDIX_EXPORT Metadata::Builder final : public members::ConcreteBuilder<Metadata> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT Metadata::Constrainables
    : public dozedoro::internal::form::model::TransportableValue::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceAttribute<std::u16string> property;
};

inline Metadata::Metadata(Impl* impl) noexcept
    : dozedoro::internal::form::model::TransportableValue(impl) {}

inline auto Metadata::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto Metadata::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline const std::u16string& Metadata::getProperty() const { return (*this)->getProperty(); }

inline void Metadata::setProperty(const std::u16string& value) const {
  (*this)->setProperty(value);
}

inline const qxArray* Metadata::getValue() const { return (*this)->getValue(); }

inline void Metadata::setValue(const qxArray* value) const { (*this)->setValue(value); }

}  // namespace vevidiri::internal::config::runtime
