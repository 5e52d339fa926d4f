// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Attribute.h"
#include "vevidiri/model/data/EnumBasedParamData.h"

namespace vevidiri::internal::config::data {

/// The value of a parameter that is one choice.
class FUNDIX_EXPORT EnumParamData : public EnumBasedParamData {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<EnumParamData>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static EnumParamData create(const kd::zero::Model& model, const kd::zero::Uuid& uuid = {});

  EnumParamData() = default;
  explicit EnumParamData(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The value of the chosen option.
  const std::u16string& getValue() const;
  void setValue(const std::u16string& value) const;

  static const kd::zero::query::AttributeOf<EnumParamData, bool>& enabled();
  static const kd::zero::query::AttributeOf<EnumParamData, bool>& visible();
  static const kd::zero::query::AttributeOf<EnumParamData, bool>& refreshable();
  static const kd::zero::query::AttributeOf<EnumParamData, std::u16string>& value();
};

class FUNDIX_EXPORT EnumParamData::Impl : public EnumBasedParamData::Impl {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  EnumParamData This() const noexcept { return EnumParamData(const_cast<Impl*>(this)); }

  const std::u16string& getValue() const { return m_value; }
  void setValue(const std::u16string& value);

 protected:
  static const members::Attribute<std::u16string> kValue;

 private:
  std::u16string m_value;
};

class FUNDIX_EXPORT EnumParamData::Impl::BuilderImpl
    : public EnumBasedParamData::Impl::BuilderImpl {
 public:
  using EnumBasedParamData::Impl::BuilderImpl::BuilderImpl;

  void doSetValue(const std::u16string& value);
  std::u16string getValue() const;
};

template <class Self, class Levels>
class FUNDIX_EXPORT EnumParamData::Impl::BuilderBase
    : public EnumBasedParamData::Impl::BuilderBase<Self, Levels> {
  using Base = EnumBasedParamData::Impl::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& setValue(const std::u16string& value) {
    this->doSetValue(value);
    return this->mark(kValue);
  }
};

class FUNDIX_EXPORT EnumParamData::Builder final : public members::ConcreteBuilder<EnumParamData> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT EnumParamData::Constrainables : public EnumBasedParamData::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceAttribute<std::u16string> value;
};

inline EnumParamData::EnumParamData(Impl* impl) noexcept : EnumBasedParamData(impl) {}

inline auto EnumParamData::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto EnumParamData::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline const std::u16string& EnumParamData::getValue() const { return (*this)->getValue(); }

inline void EnumParamData::setValue(const std::u16string& value) const { (*this)->setValue(value); }

}  // namespace vevidiri::internal::config::data
