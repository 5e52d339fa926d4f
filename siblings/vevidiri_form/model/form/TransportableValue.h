// Generated from metamodel/siblings/form.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Attribute.h"
#include "vevidiri/members/Element.h"

namespace dozedoro::internal::form::model {

namespace members = vevidiri::members;

/// A value in the forms that can be sent to a form.
class FUNDIX_EXPORT TransportableValue : public kd::zero::ModelElement {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<TransportableValue>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static TransportableValue create(const kd::zero::Model& model, const kd::zero::Uuid& uuid = {});

  TransportableValue() = default;
  explicit TransportableValue(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The value as a text.
  const zqboost::optional<std::u16string>& getStringValue() const;
  void setStringValue(const zqboost::optional<std::u16string>& value) const;

  /// The value as a whole number.
  const zqboost::optional<std::int32_t>& getIntValue() const;
  void setIntValue(const zqboost::optional<std::int32_t>& value) const;

  /// The value as a real number.
  const zqboost::optional<double>& getDoubleValue() const;
  void setDoubleValue(const zqboost::optional<double>& value) const;

  /// The value as a truth value.
  const zqboost::optional<bool>& getBooleanValue() const;
  void setBooleanValue(const zqboost::optional<bool>& value) const;

  static const kd::zero::query::AttributeOf<TransportableValue, std::u16string, true>&
      stringValue();
  static const kd::zero::query::AttributeOf<TransportableValue, std::int32_t, true>& intValue();
  static const kd::zero::query::AttributeOf<TransportableValue, double, true>& doubleValue();
  static const kd::zero::query::AttributeOf<TransportableValue, bool, true>& booleanValue();
};

class FUNDIX_EXPORT TransportableValue::Impl : public members::Element {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  TransportableValue This() const noexcept { return TransportableValue(const_cast<Impl*>(this)); }

  const zqboost::optional<std::u16string>& getStringValue() const { return m_stringValue; }
  void setStringValue(const zqboost::optional<std::u16string>& value);

  const zqboost::optional<std::int32_t>& getIntValue() const { return m_intValue; }
  void setIntValue(const zqboost::optional<std::int32_t>& value);

  const zqboost::optional<double>& getDoubleValue() const { return m_doubleValue; }
  void setDoubleValue(const zqboost::optional<double>& value);

  const zqboost::optional<bool>& getBooleanValue() const { return m_booleanValue; }
  void setBooleanValue(const zqboost::optional<bool>& value);

 protected:
  static const members::Attribute<zqboost::optional<std::u16string>> kStringValue;
  static const members::Attribute<zqboost::optional<std::int32_t>> kIntValue;
  static const members::Attribute<zqboost::optional<double>> kDoubleValue;
  static const members::Attribute<zqboost::optional<bool>> kBooleanValue;

 private:
  zqboost::optional<std::u16string> m_stringValue;
  zqboost::optional<std::int32_t> m_intValue;
  zqboost::optional<double> m_doubleValue;
  zqboost::optional<bool> m_booleanValue;
};

class FUNDIX_EXPORT TransportableValue::Impl::BuilderImpl : public members::Element::BuilderImpl {
 public:
  using members::Element::BuilderImpl::BuilderImpl;

  void doSetStringValue(const zqboost::optional<std::u16string>& value);
  zqboost::optional<std::u16string> getStringValue() const;

  void doSetIntValue(const zqboost::optional<std::int32_t>& value);
  zqboost::optional<std::int32_t> getIntValue() const;

  void doSetDoubleValue(const zqboost::optional<double>& value);
  zqboost::optional<double> getDoubleValue() const;

  void doSetBooleanValue(const zqboost::optional<bool>& value);
  zqboost::optional<bool> getBooleanValue() const;
};

template <class Self, class Levels>
class FUNDIX_EXPORT TransportableValue::Impl::BuilderBase
    : public members::Element::BuilderBase<Self, Levels> {
  using Base = members::Element::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& setStringValue(const zqboost::optional<std::u16string>& value) {
    this->doSetStringValue(value);
    return this->mark(kStringValue);
  }
  Self& setIntValue(const zqboost::optional<std::int32_t>& value) {
    this->doSetIntValue(value);
    return this->mark(kIntValue);
  }
  Self& setDoubleValue(const zqboost::optional<double>& value) {
    this->doSetDoubleValue(value);
    return this->mark(kDoubleValue);
  }
  Self& setBooleanValue(const zqboost::optional<bool>& value) {
    this->doSetBooleanValue(value);
    return this->mark(kBooleanValue);
  }
};

class FUNDIX_EXPORT TransportableValue::Builder final
    : public members::ConcreteBuilder<TransportableValue> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT TransportableValue::Constrainables
    : public kd::zero::ModelElement::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceAttribute<std::u16string, true> stringValue;
  kd::zero::query::InstanceAttribute<std::int32_t, true> intValue;
  kd::zero::query::InstanceAttribute<double, true> doubleValue;
  kd::zero::query::InstanceAttribute<bool, true> booleanValue;
};

inline TransportableValue::TransportableValue(Impl* impl) noexcept : kd::zero::ModelElement(impl) {}

inline auto TransportableValue::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto TransportableValue::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline const zqboost::optional<std::u16string>& TransportableValue::getStringValue() const {
  return (*this)->getStringValue();
}

inline void TransportableValue::setStringValue(
    const zqboost::optional<std::u16string>& value) const {
  (*this)->setStringValue(value);
}

inline const zqboost::optional<std::int32_t>& TransportableValue::getIntValue() const {
  return (*this)->getIntValue();
}

inline void TransportableValue::setIntValue(const zqboost::optional<std::int32_t>& value) const {
  (*this)->setIntValue(value);
}

inline const zqboost::optional<double>& TransportableValue::getDoubleValue() const {
  return (*this)->getDoubleValue();
}

inline void TransportableValue::setDoubleValue(const zqboost::optional<double>& value) const {
  (*this)->setDoubleValue(value);
}

inline const zqboost::optional<bool>& TransportableValue::getBooleanValue() const {
  return (*this)->getBooleanValue();
}

inline void TransportableValue::setBooleanValue(const zqboost::optional<bool>& value) const {
  (*this)->setBooleanValue(value);
}

}  // namespace dozedoro::internal::form::model
