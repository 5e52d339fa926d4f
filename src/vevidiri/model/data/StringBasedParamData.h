// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Attribute.h"
#include "vevidiri/members/ValueList.h"
#include "vevidiri/model/data/ParamData.h"

namespace vevidiri::internal::config::data {

/// The base of the parameter values that are made of text.
class FUNDIX_EXPORT StringBasedParamData : public ParamData {
 public:
  class Impl;
  class Builder;  // Never defined: the class is abstract.
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<StringBasedParamData>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static void create(const kd::zero::Model&, const kd::zero::Uuid& = {}) = delete;

  StringBasedParamData() = default;
  explicit StringBasedParamData(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// What a user may choose.
  bool hasAllowedValues() const;
  const kd::zero::PrimitiveSequence<std::u16string>& getAllowedValues() const;
  kd::zero::PrimitiveSequence<std::u16string>& getAllowedValuesMutable() const;

  /// A regular expression that a text should match.
  const std::u16string& getRegex() const;
  void setRegex(const std::u16string& value) const;

  /// What Regex asks for, in a user's words.
  const std::u16string& getRegexDescription() const;
  void setRegexDescription(const std::u16string& value) const;

  static const kd::zero::query::AttributeOf<StringBasedParamData, bool>& enabled();
  static const kd::zero::query::AttributeOf<StringBasedParamData, bool>& visible();
  static const kd::zero::query::AttributeOf<StringBasedParamData, bool>& refreshable();
  static const kd::zero::query::AttributeOf<StringBasedParamData, std::u16string>& regex();
};

class FUNDIX_EXPORT StringBasedParamData::Impl : public ParamData::Impl {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  StringBasedParamData This() const noexcept {
    return StringBasedParamData(const_cast<Impl*>(this));
  }

  bool hasAllowedValues() const { return !m_allowedValues.empty(); }
  const kd::zero::PrimitiveSequence<std::u16string>& getAllowedValues() const {
    return m_allowedValues;
  }
  kd::zero::PrimitiveSequence<std::u16string>& getAllowedValuesMutable() { return m_allowedValues; }

  const std::u16string& getRegex() const { return m_regex; }
  void setRegex(const std::u16string& value);

  const std::u16string& getRegexDescription() const { return m_regexDescription; }
  void setRegexDescription(const std::u16string& value);

 protected:
  static const members::ValueList<std::u16string> kAllowedValues;
  static const members::Attribute<std::u16string> kRegex;
  static const members::Attribute<std::u16string> kRegexDescription;

 private:
  kd::zero::PrimitiveSequence<std::u16string> m_allowedValues;
  std::u16string m_regex;
  std::u16string m_regexDescription;
};

class FUNDIX_EXPORT StringBasedParamData::Impl::BuilderImpl : public ParamData::Impl::BuilderImpl {
 public:
  using ParamData::Impl::BuilderImpl::BuilderImpl;

  void doAddAllowedValues(const std::u16string& value);
  void doAddAllowedValues(std::initializer_list<std::u16string> values);
  void doClearAllowedValues();

  void doSetRegex(const std::u16string& value);
  std::u16string getRegex() const;

  void doSetRegexDescription(const std::u16string& value);
  std::u16string getRegexDescription() const;
};

template <class Self, class Levels>
class FUNDIX_EXPORT StringBasedParamData::Impl::BuilderBase
    : public ParamData::Impl::BuilderBase<Self, Levels> {
  using Base = ParamData::Impl::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& addAllowedValues(const std::u16string& value) {
    this->doAddAllowedValues(value);
    return this->mark(kAllowedValues);
  }
  Self& addAllowedValues(std::initializer_list<std::u16string> values) {
    this->doAddAllowedValues(values);
    return this->mark(kAllowedValues);
  }
  Self& setRegex(const std::u16string& value) {
    this->doSetRegex(value);
    return this->mark(kRegex);
  }
  Self& setRegexDescription(const std::u16string& value) {
    this->doSetRegexDescription(value);
    return this->mark(kRegexDescription);
  }
};

class FUNDIX_EXPORT StringBasedParamData::Constrainables : public ParamData::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceAttribute<std::u16string> regex;
};

inline StringBasedParamData::StringBasedParamData(Impl* impl) noexcept : ParamData(impl) {}

inline auto StringBasedParamData::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto StringBasedParamData::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline bool StringBasedParamData::hasAllowedValues() const { return (*this)->hasAllowedValues(); }

inline const kd::zero::PrimitiveSequence<std::u16string>&
    StringBasedParamData::getAllowedValues() const {
  return (*this)->getAllowedValues();
}

inline kd::zero::PrimitiveSequence<std::u16string>&
    StringBasedParamData::getAllowedValuesMutable() const {
  return (*this)->getAllowedValuesMutable();
}

inline const std::u16string& StringBasedParamData::getRegex() const { return (*this)->getRegex(); }

inline void StringBasedParamData::setRegex(const std::u16string& value) const {
  (*this)->setRegex(value);
}

inline const std::u16string& StringBasedParamData::getRegexDescription() const {
  return (*this)->getRegexDescription();
}

inline void StringBasedParamData::setRegexDescription(const std::u16string& value) const {
  (*this)->setRegexDescription(value);
}

}  // namespace vevidiri::internal::config::data
