// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Attribute.h"
#include "vevidiri/members/ValueList.h"
#include "vevidiri/model/data/NumericParamData.h"

namespace vevidiri::internal::config::data {

/// The value of a parameter that is a list of whole numbers.
class FUNDIX_EXPORT IntegerArrayParamData : public NumericParamData {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<IntegerArrayParamData>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static IntegerArrayParamData create(const kd::zero::Model& model,
      const kd::zero::Uuid& uuid = {});

  IntegerArrayParamData() = default;
  explicit IntegerArrayParamData(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The current numbers.
  bool hasValue() const;
  const kd::zero::PrimitiveSequence<std::int64_t>& getValue() const;
  kd::zero::PrimitiveSequence<std::int64_t>& getValueMutable() const;

  /// What a user may choose for an entry.
  bool hasAllowedValues() const;
  const kd::zero::PrimitiveSequence<std::int64_t>& getAllowedValues() const;
  kd::zero::PrimitiveSequence<std::int64_t>& getAllowedValuesMutable() const;

  /// The most entries that the value may have.
  const zqboost::optional<std::uint32_t>& getMaxLength() const;
  void setMaxLength(const zqboost::optional<std::uint32_t>& value) const;

  /// The fewest entries that the value may have.
  const zqboost::optional<std::uint32_t>& getMinLength() const;
  void setMinLength(const zqboost::optional<std::uint32_t>& value) const;

  static const kd::zero::query::AttributeOf<IntegerArrayParamData, bool>& enabled();
  static const kd::zero::query::AttributeOf<IntegerArrayParamData, bool>& visible();
  static const kd::zero::query::AttributeOf<IntegerArrayParamData, bool>& refreshable();
  static const kd::zero::query::AttributeOf<IntegerArrayParamData, double>& min();
  static const kd::zero::query::AttributeOf<IntegerArrayParamData, double>& max();
  static const kd::zero::query::AttributeOf<IntegerArrayParamData, double>& stepSize();
  static const kd::zero::query::AttributeOf<IntegerArrayParamData, bool>& includeMin();
  static const kd::zero::query::AttributeOf<IntegerArrayParamData, bool>& includeMax();
  static const kd::zero::query::AttributeOf<IntegerArrayParamData, std::uint32_t, true>&
      maxLength();
  static const kd::zero::query::AttributeOf<IntegerArrayParamData, std::uint32_t, true>&
      minLength();
};

class FUNDIX_EXPORT IntegerArrayParamData::Impl : public NumericParamData::Impl {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  IntegerArrayParamData This() const noexcept {
    return IntegerArrayParamData(const_cast<Impl*>(this));
  }

  bool hasValue() const { return !m_value.empty(); }
  const kd::zero::PrimitiveSequence<std::int64_t>& getValue() const { return m_value; }
  kd::zero::PrimitiveSequence<std::int64_t>& getValueMutable() { return m_value; }

  bool hasAllowedValues() const { return !m_allowedValues.empty(); }
  const kd::zero::PrimitiveSequence<std::int64_t>& getAllowedValues() const {
    return m_allowedValues;
  }
  kd::zero::PrimitiveSequence<std::int64_t>& getAllowedValuesMutable() { return m_allowedValues; }

  const zqboost::optional<std::uint32_t>& getMaxLength() const { return m_maxLength; }
  void setMaxLength(const zqboost::optional<std::uint32_t>& value);

  const zqboost::optional<std::uint32_t>& getMinLength() const { return m_minLength; }
  void setMinLength(const zqboost::optional<std::uint32_t>& value);

 protected:
  static const members::ValueList<std::int64_t> kValue;
  static const members::ValueList<std::int64_t> kAllowedValues;
  static const members::Attribute<zqboost::optional<std::uint32_t>> kMaxLength;
  static const members::Attribute<zqboost::optional<std::uint32_t>> kMinLength;

 private:
  kd::zero::PrimitiveSequence<std::int64_t> m_value;
  kd::zero::PrimitiveSequence<std::int64_t> m_allowedValues;
  zqboost::optional<std::uint32_t> m_maxLength;
  zqboost::optional<std::uint32_t> m_minLength;
};

class FUNDIX_EXPORT IntegerArrayParamData::Impl::BuilderImpl
    : public NumericParamData::Impl::BuilderImpl {
 public:
  using NumericParamData::Impl::BuilderImpl::BuilderImpl;

  void doAddValue(std::int64_t value);
  void doAddValue(std::initializer_list<std::int64_t> values);
  void doClearValue();

  void doAddAllowedValues(std::int64_t value);
  void doAddAllowedValues(std::initializer_list<std::int64_t> values);
  void doClearAllowedValues();

  void doSetMaxLength(const zqboost::optional<std::uint32_t>& value);
  zqboost::optional<std::uint32_t> getMaxLength() const;

  void doSetMinLength(const zqboost::optional<std::uint32_t>& value);
  zqboost::optional<std::uint32_t> getMinLength() const;
};

template <class Self, class Levels>
class FUNDIX_EXPORT IntegerArrayParamData::Impl::BuilderBase
    : public NumericParamData::Impl::BuilderBase<Self, Levels> {
  using Base = NumericParamData::Impl::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& addValue(std::int64_t value) {
    this->doAddValue(value);
    return this->mark(kValue);
  }
  Self& addValue(std::initializer_list<std::int64_t> values) {
    this->doAddValue(values);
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
  Self& setMaxLength(const zqboost::optional<std::uint32_t>& value) {
    this->doSetMaxLength(value);
    return this->mark(kMaxLength);
  }
  Self& setMinLength(const zqboost::optional<std::uint32_t>& value) {
    this->doSetMinLength(value);
    return this->mark(kMinLength);
  }
};

class FUNDIX_EXPORT IntegerArrayParamData::Builder final
    : public members::ConcreteBuilder<IntegerArrayParamData> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT IntegerArrayParamData::Constrainables
    : public NumericParamData::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceAttribute<std::uint32_t, true> maxLength;
  kd::zero::query::InstanceAttribute<std::uint32_t, true> minLength;
};

inline IntegerArrayParamData::IntegerArrayParamData(Impl* impl) noexcept : NumericParamData(impl) {}

inline auto IntegerArrayParamData::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto IntegerArrayParamData::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline bool IntegerArrayParamData::hasValue() const { return (*this)->hasValue(); }

inline const kd::zero::PrimitiveSequence<std::int64_t>& IntegerArrayParamData::getValue() const {
  return (*this)->getValue();
}

inline kd::zero::PrimitiveSequence<std::int64_t>& IntegerArrayParamData::getValueMutable() const {
  return (*this)->getValueMutable();
}

inline bool IntegerArrayParamData::hasAllowedValues() const { return (*this)->hasAllowedValues(); }

inline const kd::zero::PrimitiveSequence<std::int64_t>&
    IntegerArrayParamData::getAllowedValues() const {
  return (*this)->getAllowedValues();
}

inline kd::zero::PrimitiveSequence<std::int64_t>&
    IntegerArrayParamData::getAllowedValuesMutable() const {
  return (*this)->getAllowedValuesMutable();
}

inline const zqboost::optional<std::uint32_t>& IntegerArrayParamData::getMaxLength() const {
  return (*this)->getMaxLength();
}

inline void IntegerArrayParamData::setMaxLength(
    const zqboost::optional<std::uint32_t>& value) const {
  (*this)->setMaxLength(value);
}

inline const zqboost::optional<std::uint32_t>& IntegerArrayParamData::getMinLength() const {
  return (*this)->getMinLength();
}

inline void IntegerArrayParamData::setMinLength(
    const zqboost::optional<std::uint32_t>& value) const {
  (*this)->setMinLength(value);
}

}  // namespace vevidiri::internal::config::data
