// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Attribute.h"
#include "vevidiri/members/ValueList.h"
#include "vevidiri/model/data/StringBasedParamData.h"

namespace vevidiri::internal::config::data {

/// The value of a parameter that is a list of texts.
class FUNDIX_EXPORT StringArrayParamData : public StringBasedParamData {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<StringArrayParamData>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static StringArrayParamData create(const kd::zero::Model& model, const kd::zero::Uuid& uuid = {});

  StringArrayParamData() = default;
  explicit StringArrayParamData(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The current texts.
  bool hasValue() const;
  const kd::zero::PrimitiveSequence<std::u16string>& getValue() const;
  kd::zero::PrimitiveSequence<std::u16string>& getValueMutable() const;

  /// The most entries that the value may have.
  const zqboost::optional<std::uint32_t>& getMaxLength() const;
  void setMaxLength(const zqboost::optional<std::uint32_t>& value) const;

  /// The fewest entries that the value may have.
  const zqboost::optional<std::uint32_t>& getMinLength() const;
  void setMinLength(const zqboost::optional<std::uint32_t>& value) const;

  static const kd::zero::query::AttributeOf<StringArrayParamData, bool>& enabled();
  static const kd::zero::query::AttributeOf<StringArrayParamData, bool>& visible();
  static const kd::zero::query::AttributeOf<StringArrayParamData, bool>& refreshable();
  static const kd::zero::query::AttributeOf<StringArrayParamData, std::u16string>& regex();
  static const kd::zero::query::AttributeOf<StringArrayParamData, std::uint32_t, true>& maxLength();
  static const kd::zero::query::AttributeOf<StringArrayParamData, std::uint32_t, true>& minLength();
};

class FUNDIX_EXPORT StringArrayParamData::Impl : public StringBasedParamData::Impl {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  StringArrayParamData This() const noexcept {
    return StringArrayParamData(const_cast<Impl*>(this));
  }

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

class FUNDIX_EXPORT StringArrayParamData::Impl::BuilderImpl
    : public StringBasedParamData::Impl::BuilderImpl {
 public:
  using StringBasedParamData::Impl::BuilderImpl::BuilderImpl;

  void doAddValue(const std::u16string& value);
  void doAddValue(std::initializer_list<std::u16string> values);
  void doClearValue();

  void doSetMaxLength(const zqboost::optional<std::uint32_t>& value);
  zqboost::optional<std::uint32_t> getMaxLength() const;

  void doSetMinLength(const zqboost::optional<std::uint32_t>& value);
  zqboost::optional<std::uint32_t> getMinLength() const;
};

template <class Self, class Levels>
class FUNDIX_EXPORT StringArrayParamData::Impl::BuilderBase
    : public StringBasedParamData::Impl::BuilderBase<Self, Levels> {
  using Base = StringBasedParamData::Impl::BuilderBase<Self, Levels>;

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

class FUNDIX_EXPORT StringArrayParamData::Builder final
    : public members::ConcreteBuilder<StringArrayParamData> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT StringArrayParamData::Constrainables
    : public StringBasedParamData::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceAttribute<std::uint32_t, true> maxLength;
  kd::zero::query::InstanceAttribute<std::uint32_t, true> minLength;
};

inline StringArrayParamData::StringArrayParamData(Impl* impl) noexcept
    : StringBasedParamData(impl) {}

inline auto StringArrayParamData::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto StringArrayParamData::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline bool StringArrayParamData::hasValue() const { return (*this)->hasValue(); }

inline const kd::zero::PrimitiveSequence<std::u16string>& StringArrayParamData::getValue() const {
  return (*this)->getValue();
}

inline kd::zero::PrimitiveSequence<std::u16string>& StringArrayParamData::getValueMutable() const {
  return (*this)->getValueMutable();
}

inline const zqboost::optional<std::uint32_t>& StringArrayParamData::getMaxLength() const {
  return (*this)->getMaxLength();
}

inline void StringArrayParamData::setMaxLength(
    const zqboost::optional<std::uint32_t>& value) const {
  (*this)->setMaxLength(value);
}

inline const zqboost::optional<std::uint32_t>& StringArrayParamData::getMinLength() const {
  return (*this)->getMinLength();
}

inline void StringArrayParamData::setMinLength(
    const zqboost::optional<std::uint32_t>& value) const {
  (*this)->setMinLength(value);
}

}  // namespace vevidiri::internal::config::data
