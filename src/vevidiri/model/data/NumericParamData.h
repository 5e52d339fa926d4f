// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Attribute.h"
#include "vevidiri/model/data/ParamData.h"

namespace vevidiri::internal::config::data {

/// The base of the numeric parameter values, with their range.
class FUNDIX_EXPORT NumericParamData : public ParamData {
 public:
  class Impl;
  class Builder;  // Never defined: the class is abstract.
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<NumericParamData>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static void create(const kd::zero::Model&, const kd::zero::Uuid& = {}) = delete;

  NumericParamData() = default;
  explicit NumericParamData(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The lower end of the range.
  double getMin() const;
  void setMin(double value) const;

  /// The upper end of the range.
  double getMax() const;
  void setMax(double value) const;

  /// The distance between neighbouring values.
  double getStepSize() const;
  void setStepSize(double value) const;

  /// Whether Min itself is in the range.
  bool getIncludeMin() const;
  void setIncludeMin(bool value) const;

  /// Whether Max itself is in the range.
  bool getIncludeMax() const;
  void setIncludeMax(bool value) const;

  static const kd::zero::query::AttributeOf<NumericParamData, bool>& enabled();
  static const kd::zero::query::AttributeOf<NumericParamData, bool>& visible();
  static const kd::zero::query::AttributeOf<NumericParamData, bool>& refreshable();
  static const kd::zero::query::AttributeOf<NumericParamData, double>& min();
  static const kd::zero::query::AttributeOf<NumericParamData, double>& max();
  static const kd::zero::query::AttributeOf<NumericParamData, double>& stepSize();
  static const kd::zero::query::AttributeOf<NumericParamData, bool>& includeMin();
  static const kd::zero::query::AttributeOf<NumericParamData, bool>& includeMax();
};

class FUNDIX_EXPORT NumericParamData::Impl : public ParamData::Impl {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  NumericParamData This() const noexcept { return NumericParamData(const_cast<Impl*>(this)); }

  double getMin() const { return m_min; }
  void setMin(double value);

  double getMax() const { return m_max; }
  void setMax(double value);

  double getStepSize() const { return m_stepSize; }
  void setStepSize(double value);

  bool getIncludeMin() const { return m_includeMin; }
  void setIncludeMin(bool value);

  bool getIncludeMax() const { return m_includeMax; }
  void setIncludeMax(bool value);

 protected:
  static const members::Attribute<double> kMin;
  static const members::Attribute<double> kMax;
  static const members::Attribute<double> kStepSize;
  static const members::Attribute<bool> kIncludeMin;
  static const members::Attribute<bool> kIncludeMax;

 private:
  double m_min = -2.147483648E9;
  double m_max = 2.147483647E9;
  double m_stepSize = 1.0;
  bool m_includeMin = true;
  bool m_includeMax = true;
};

class FUNDIX_EXPORT NumericParamData::Impl::BuilderImpl : public ParamData::Impl::BuilderImpl {
 public:
  using ParamData::Impl::BuilderImpl::BuilderImpl;

  void doSetMin(double value);
  double getMin() const;

  void doSetMax(double value);
  double getMax() const;

  void doSetStepSize(double value);
  double getStepSize() const;

  void doSetIncludeMin(bool value);
  bool getIncludeMin() const;

  void doSetIncludeMax(bool value);
  bool getIncludeMax() const;
};

template <class Self, class Levels>
class FUNDIX_EXPORT NumericParamData::Impl::BuilderBase
    : public ParamData::Impl::BuilderBase<Self, Levels> {
  using Base = ParamData::Impl::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& setMin(double value) {
    this->doSetMin(value);
    return this->mark(kMin);
  }
  Self& setMax(double value) {
    this->doSetMax(value);
    return this->mark(kMax);
  }
  Self& setStepSize(double value) {
    this->doSetStepSize(value);
    return this->mark(kStepSize);
  }
  Self& setIncludeMin(bool value) {
    this->doSetIncludeMin(value);
    return this->mark(kIncludeMin);
  }
  Self& setIncludeMax(bool value) {
    this->doSetIncludeMax(value);
    return this->mark(kIncludeMax);
  }
};

class FUNDIX_EXPORT NumericParamData::Constrainables : public ParamData::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceAttribute<double> min;
  kd::zero::query::InstanceAttribute<double> max;
  kd::zero::query::InstanceAttribute<double> stepSize;
  kd::zero::query::InstanceAttribute<bool> includeMin;
  kd::zero::query::InstanceAttribute<bool> includeMax;
};

inline NumericParamData::NumericParamData(Impl* impl) noexcept : ParamData(impl) {}

inline auto NumericParamData::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto NumericParamData::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline double NumericParamData::getMin() const { return (*this)->getMin(); }

inline void NumericParamData::setMin(double value) const { (*this)->setMin(value); }

inline double NumericParamData::getMax() const { return (*this)->getMax(); }

inline void NumericParamData::setMax(double value) const { (*this)->setMax(value); }

inline double NumericParamData::getStepSize() const { return (*this)->getStepSize(); }

inline void NumericParamData::setStepSize(double value) const { (*this)->setStepSize(value); }

inline bool NumericParamData::getIncludeMin() const { return (*this)->getIncludeMin(); }

inline void NumericParamData::setIncludeMin(bool value) const { (*this)->setIncludeMin(value); }

inline bool NumericParamData::getIncludeMax() const { return (*this)->getIncludeMax(); }

inline void NumericParamData::setIncludeMax(bool value) const { (*this)->setIncludeMax(value); }

}  // namespace vevidiri::internal::config::data
