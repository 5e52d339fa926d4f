// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Attribute.h"
#include "vevidiri/members/ValueList.h"
#include "vevidiri/model/data/EnumBasedParamData.h"

namespace vevidiri::internal::config::data {

/// The value of a parameter that is a list of choices.
class FUNDIX_EXPORT EnumArrayParamData : public EnumBasedParamData {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<EnumArrayParamData>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static EnumArrayParamData create(const kd::zero::Model& model, const kd::zero::Uuid& uuid = {});

  EnumArrayParamData() = default;
  explicit EnumArrayParamData(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The values of the chosen options.
  bool hasValue() const;
  const kd::zero::PrimitiveSequence<std::u16string>& getValue() const;
  kd::zero::PrimitiveSequence<std::u16string>& getValueMutable() const;

  /// The most entries that the value may have.
  const zqboost::optional<std::uint32_t>& getMaxLength() const;
  void setMaxLength(const zqboost::optional<std::uint32_t>& value) const;

  /// The fewest entries that the value may have.
  const zqboost::optional<std::uint32_t>& getMinLength() const;
  void setMinLength(const zqboost::optional<std::uint32_t>& value) const;

  static const kd::zero::query::AttributeOf<EnumArrayParamData, bool>& enabled();
  static const kd::zero::query::AttributeOf<EnumArrayParamData, bool>& visible();
  static const kd::zero::query::AttributeOf<EnumArrayParamData, bool>& refreshable();
  static const kd::zero::query::AttributeOf<EnumArrayParamData, std::uint32_t, true>& maxLength();
  static const kd::zero::query::AttributeOf<EnumArrayParamData, std::uint32_t, true>& minLength();
};

class FUNDIX_EXPORT EnumArrayParamData::Impl : public EnumBasedParamData::Impl {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  EnumArrayParamData This() const noexcept { return EnumArrayParamData(const_cast<Impl*>(this)); }

  bool hasValue() const { return !m_value.empty(); }
  const kd::zero::PrimitiveSequence<std::u16string>& getValue() const { return m_value; }
  kd::zero::PrimitiveSequence<std::u16string>& getValueMutable() { return m_value; }

  const zqboost::optional<std::uint32_t>& getMaxLength() const { return m_maxLength; }
  void setMaxLength(const zqboost::optional<std::uint32_t>& value);

  const zqboost::optional<std::uint32_t>& getMinLength() const { return m_minLength; }
  void setMinLength(const zqboost::optional<std::uint32_t>& value);

 protected:
  static const members::ValueList<std::u16string> kValue;
  static const members::Attribute<zqboost::optional<std::uint32_t>> kMaxLength;
  static const members::Attribute<zqboost::optional<std::uint32_t>> kMinLength;

 private:
  kd::zero::PrimitiveSequence<std::u16string> m_value;
  zqboost::optional<std::uint32_t> m_maxLength;
  zqboost::optional<std::uint32_t> m_minLength;
};

class FUNDIX_EXPORT EnumArrayParamData::Impl::BuilderImpl
    : public EnumBasedParamData::Impl::BuilderImpl {
 public:
  using EnumBasedParamData::Impl::BuilderImpl::BuilderImpl;

  void doAddValue(const std::u16string& value);
  void doAddValue(std::initializer_list<std::u16string> values);
  void doClearValue();

  void doSetMaxLength(const zqboost::optional<std::uint32_t>& value);
  zqboost::optional<std::uint32_t> getMaxLength() const;

  void doSetMinLength(const zqboost::optional<std::uint32_t>& value);
  zqboost::optional<std::uint32_t> getMinLength() const;
};

template <class Self, class Levels>
class FUNDIX_EXPORT EnumArrayParamData::Impl::BuilderBase
    : public EnumBasedParamData::Impl::BuilderBase<Self, Levels> {
  using Base = EnumBasedParamData::Impl::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& addValue(const std::u16string& value) {
    this->doAddValue(value);
    return this->mark(kValue);
  }
  Self& addValue(std::initializer_list<std::u16string> values) {
    this->doAddValue(values);
    return this->mark(kValue);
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

class FUNDIX_EXPORT EnumArrayParamData::Builder final
    : public members::ConcreteBuilder<EnumArrayParamData> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT EnumArrayParamData::Constrainables : public EnumBasedParamData::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceAttribute<std::uint32_t, true> maxLength;
  kd::zero::query::InstanceAttribute<std::uint32_t, true> minLength;
};

inline EnumArrayParamData::EnumArrayParamData(Impl* impl) noexcept : EnumBasedParamData(impl) {}

inline auto EnumArrayParamData::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto EnumArrayParamData::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline bool EnumArrayParamData::hasValue() const { return (*this)->hasValue(); }

inline const kd::zero::PrimitiveSequence<std::u16string>& EnumArrayParamData::getValue() const {
  return (*this)->getValue();
}

inline kd::zero::PrimitiveSequence<std::u16string>& EnumArrayParamData::getValueMutable() const {
  return (*this)->getValueMutable();
}

inline const zqboost::optional<std::uint32_t>& EnumArrayParamData::getMaxLength() const {
  return (*this)->getMaxLength();
}

inline void EnumArrayParamData::setMaxLength(const zqboost::optional<std::uint32_t>& value) const {
  (*this)->setMaxLength(value);
}

inline const zqboost::optional<std::uint32_t>& EnumArrayParamData::getMinLength() const {
  return (*this)->getMinLength();
}

inline void EnumArrayParamData::setMinLength(const zqboost::optional<std::uint32_t>& value) const {
  (*this)->setMinLength(value);
}

}  // namespace vevidiri::internal::config::data
