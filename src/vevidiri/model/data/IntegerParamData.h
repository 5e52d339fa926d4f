// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Attribute.h"
#include "vevidiri/members/ValueList.h"
#include "vevidiri/model/data/NumericParamData.h"

namespace vevidiri::internal::config::data {

/// The value of a parameter that is a whole number.
class FUNDIX_EXPORT IntegerParamData : public NumericParamData {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<IntegerParamData>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static IntegerParamData create(const kd::zero::Model& model, const kd::zero::Uuid& uuid = {});

  IntegerParamData() = default;
  explicit IntegerParamData(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The current value.
  std::int64_t getValue() const;
  void setValue(std::int64_t value) const;

  /// What a user may choose.
  bool hasAllowedValues() const;
  const kd::zero::PrimitiveSequence<std::int64_t>& getAllowedValues() const;
  kd::zero::PrimitiveSequence<std::int64_t>& getAllowedValuesMutable() const;

  static const kd::zero::query::AttributeOf<IntegerParamData, bool>& enabled();
  static const kd::zero::query::AttributeOf<IntegerParamData, bool>& visible();
  static const kd::zero::query::AttributeOf<IntegerParamData, bool>& refreshable();
  static const kd::zero::query::AttributeOf<IntegerParamData, double>& min();
  static const kd::zero::query::AttributeOf<IntegerParamData, double>& max();
  static const kd::zero::query::AttributeOf<IntegerParamData, double>& stepSize();
  static const kd::zero::query::AttributeOf<IntegerParamData, bool>& includeMin();
  static const kd::zero::query::AttributeOf<IntegerParamData, bool>& includeMax();
  static const kd::zero::query::AttributeOf<IntegerParamData, std::int64_t>& value();
};

class FUNDIX_EXPORT IntegerParamData::Impl : public NumericParamData::Impl {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  IntegerParamData This() const noexcept { return IntegerParamData(const_cast<Impl*>(this)); }

  std::int64_t getValue() const { return m_value; }
  void setValue(std::int64_t value);

  bool hasAllowedValues() const { return !m_allowedValues.empty(); }
  const kd::zero::PrimitiveSequence<std::int64_t>& getAllowedValues() const {
    return m_allowedValues;
  }
  kd::zero::PrimitiveSequence<std::int64_t>& getAllowedValuesMutable() { return m_allowedValues; }

 protected:
  static const members::Attribute<std::int64_t> kValue;
  static const members::ValueList<std::int64_t> kAllowedValues;

 private:
  std::int64_t m_value = 0;
  kd::zero::PrimitiveSequence<std::int64_t> m_allowedValues;
};

class FUNDIX_EXPORT IntegerParamData::Impl::BuilderImpl
    : public NumericParamData::Impl::BuilderImpl {
 public:
  using NumericParamData::Impl::BuilderImpl::BuilderImpl;

  void doSetValue(std::int64_t value);
  std::int64_t getValue() const;

  void doAddAllowedValues(std::int64_t value);
  void doAddAllowedValues(std::initializer_list<std::int64_t> values);
  void doClearAllowedValues();
};

template <class Self, class Levels>
class FUNDIX_EXPORT IntegerParamData::Impl::BuilderBase
    : public NumericParamData::Impl::BuilderBase<Self, Levels> {
  using Base = NumericParamData::Impl::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& setValue(std::int64_t value) {
    this->doSetValue(value);
    return this->mark(kValue);
  }
  Self& addAllowedValues(std::int64_t value) {
    this->doAddAllowedValues(value);
    return this->mark(kAllowedValues);
  }
  Self& addAllowedValues(std::initializer_list<std::int64_t> values) {
    this->doAddAllowedValues(values);
    return this->mark(kAllowedValues);
  }
};

class FUNDIX_EXPORT IntegerParamData::Builder final
    : public members::ConcreteBuilder<IntegerParamData> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT IntegerParamData::Constrainables : public NumericParamData::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceAttribute<std::int64_t> value;
};

inline IntegerParamData::IntegerParamData(Impl* impl) noexcept : NumericParamData(impl) {}

inline auto IntegerParamData::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto IntegerParamData::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline std::int64_t IntegerParamData::getValue() const { return (*this)->getValue(); }

inline void IntegerParamData::setValue(std::int64_t value) const { (*this)->setValue(value); }

inline bool IntegerParamData::hasAllowedValues() const { return (*this)->hasAllowedValues(); }

inline const kd::zero::PrimitiveSequence<std::int64_t>& IntegerParamData::getAllowedValues() const {
  return (*this)->getAllowedValues();
}

inline kd::zero::PrimitiveSequence<std::int64_t>&
    IntegerParamData::getAllowedValuesMutable() const {
  return (*this)->getAllowedValuesMutable();
}

}  // namespace vevidiri::internal::config::data
