// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Attribute.h"
#include "vevidiri/members/ValueList.h"
#include "vevidiri/model/data/NumericParamData.h"

namespace vevidiri::internal::config::data {

/// The value of a parameter that is a real number.
class FUNDIX_EXPORT DoubleParamData : public NumericParamData {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<DoubleParamData>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static DoubleParamData create(const kd::zero::Model& model, const kd::zero::Uuid& uuid = {});

  DoubleParamData() = default;
  explicit DoubleParamData(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The current value.
  double getValue() const;
  void setValue(double value) const;

  /// What a user may choose.
  bool hasAllowedValues() const;
  const kd::zero::PrimitiveSequence<double>& getAllowedValues() const;
  kd::zero::PrimitiveSequence<double>& getAllowedValuesMutable() const;

  static const kd::zero::query::AttributeOf<DoubleParamData, bool>& enabled();
  static const kd::zero::query::AttributeOf<DoubleParamData, bool>& visible();
  static const kd::zero::query::AttributeOf<DoubleParamData, bool>& refreshable();
  static const kd::zero::query::AttributeOf<DoubleParamData, double>& min();
  static const kd::zero::query::AttributeOf<DoubleParamData, double>& max();
  static const kd::zero::query::AttributeOf<DoubleParamData, double>& stepSize();
  static const kd::zero::query::AttributeOf<DoubleParamData, bool>& includeMin();
  static const kd::zero::query::AttributeOf<DoubleParamData, bool>& includeMax();
  static const kd::zero::query::AttributeOf<DoubleParamData, double>& value();
};

class FUNDIX_EXPORT DoubleParamData::Impl : public NumericParamData::Impl {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  DoubleParamData This() const noexcept { return DoubleParamData(const_cast<Impl*>(this)); }

  double getValue() const { return m_value; }
  void setValue(double value);

  bool hasAllowedValues() const { return !m_allowedValues.empty(); }
  const kd::zero::PrimitiveSequence<double>& getAllowedValues() const { return m_allowedValues; }
  kd::zero::PrimitiveSequence<double>& getAllowedValuesMutable() { return m_allowedValues; }

 protected:
  static const members::Attribute<double> kValue;
  static const members::ValueList<double> kAllowedValues;

 private:
  double m_value = 0.0;
  kd::zero::PrimitiveSequence<double> m_allowedValues;
};

class FUNDIX_EXPORT DoubleParamData::Impl::BuilderImpl
    : public NumericParamData::Impl::BuilderImpl {
 public:
  using NumericParamData::Impl::BuilderImpl::BuilderImpl;

  void doSetValue(double value);
  double getValue() const;

  void doAddAllowedValues(double value);
  void doAddAllowedValues(std::initializer_list<double> values);
  void doClearAllowedValues();
};

template <class Self, class Levels>
class FUNDIX_EXPORT DoubleParamData::Impl::BuilderBase
    : public NumericParamData::Impl::BuilderBase<Self, Levels> {
  using Base = NumericParamData::Impl::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& setValue(double value) {
    this->doSetValue(value);
    return this->mark(kValue);
  }
  Self& addAllowedValues(double value) {
    this->doAddAllowedValues(value);
    return this->mark(kAllowedValues);
  }
  Self& addAllowedValues(std::initializer_list<double> values) {
    this->doAddAllowedValues(values);
    return this->mark(kAllowedValues);
  }
};

class FUNDIX_EXPORT DoubleParamData::Builder final
    : public members::ConcreteBuilder<DoubleParamData> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT DoubleParamData::Constrainables : public NumericParamData::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceAttribute<double> value;
};

inline DoubleParamData::DoubleParamData(Impl* impl) noexcept : NumericParamData(impl) {}

inline auto DoubleParamData::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto DoubleParamData::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline double DoubleParamData::getValue() const { return (*this)->getValue(); }

inline void DoubleParamData::setValue(double value) const { (*this)->setValue(value); }

inline bool DoubleParamData::hasAllowedValues() const { return (*this)->hasAllowedValues(); }

inline const kd::zero::PrimitiveSequence<double>& DoubleParamData::getAllowedValues() const {
  return (*this)->getAllowedValues();
}

inline kd::zero::PrimitiveSequence<double>& DoubleParamData::getAllowedValuesMutable() const {
  return (*this)->getAllowedValuesMutable();
}

}  // namespace vevidiri::internal::config::data
