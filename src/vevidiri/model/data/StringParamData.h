// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Attribute.h"
#include "vevidiri/model/data/StringBasedParamData.h"

namespace vevidiri::internal::config::data {

/// The value of a parameter that is one text.
class FUNDIX_EXPORT StringParamData : public StringBasedParamData {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<StringParamData>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static StringParamData create(const kd::zero::Model& model, const kd::zero::Uuid& uuid = {});

  StringParamData() = default;
  explicit StringParamData(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The current text.
  const std::u16string& getValue() const;
  void setValue(const std::u16string& value) const;

  static const kd::zero::query::AttributeOf<StringParamData, bool>& enabled();
  static const kd::zero::query::AttributeOf<StringParamData, bool>& visible();
  static const kd::zero::query::AttributeOf<StringParamData, bool>& refreshable();
  static const kd::zero::query::AttributeOf<StringParamData, std::u16string>& regex();
  static const kd::zero::query::AttributeOf<StringParamData, std::u16string>& value();
};

class FUNDIX_EXPORT StringParamData::Impl : public StringBasedParamData::Impl {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  StringParamData This() const noexcept { return StringParamData(const_cast<Impl*>(this)); }

  const std::u16string& getValue() const { return m_value; }
  void setValue(const std::u16string& value);

 protected:
  static const members::Attribute<std::u16string> kValue;

 private:
  std::u16string m_value;
};

class FUNDIX_EXPORT StringParamData::Impl::BuilderImpl
    : public StringBasedParamData::Impl::BuilderImpl {
 public:
  using StringBasedParamData::Impl::BuilderImpl::BuilderImpl;

  void doSetValue(const std::u16string& value);
  std::u16string getValue() const;
};

template <class Self, class Levels>
class FUNDIX_EXPORT StringParamData::Impl::BuilderBase
    : public StringBasedParamData::Impl::BuilderBase<Self, Levels> {
  using Base = StringBasedParamData::Impl::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& setValue(const std::u16string& value) {
    this->doSetValue(value);
    return this->mark(kValue);
  }
};

class FUNDIX_EXPORT StringParamData::Builder final
    : public members::ConcreteBuilder<StringParamData> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT StringParamData::Constrainables : public StringBasedParamData::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceAttribute<std::u16string> value;
};

inline StringParamData::StringParamData(Impl* impl) noexcept : StringBasedParamData(impl) {}

inline auto StringParamData::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto StringParamData::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline const std::u16string& StringParamData::getValue() const { return (*this)->getValue(); }

inline void StringParamData::setValue(const std::u16string& value) const {
  (*this)->setValue(value);
}

}  // namespace vevidiri::internal::config::data
