// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Attribute.h"
#include "vevidiri/members/ValueList.h"
#include "vevidiri/model/data/ParamData.h"

namespace vevidiri::internal::config::data {

/// The value of a Boolean parameter, with the values it may take.
class FUNDIX_EXPORT BooleanParamData : public ParamData {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<BooleanParamData>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static BooleanParamData create(const kd::zero::Model& model, const kd::zero::Uuid& uuid = {});

  BooleanParamData() = default;
  explicit BooleanParamData(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The current value.
  bool getValue() const;
  void setValue(bool value) const;

  /// What a user may choose.
  bool hasAllowedValues() const;
  const kd::zero::PrimitiveSequence<bool>& getAllowedValues() const;
  kd::zero::PrimitiveSequence<bool>& getAllowedValuesMutable() const;

  static const kd::zero::query::AttributeOf<BooleanParamData, bool>& enabled();
  static const kd::zero::query::AttributeOf<BooleanParamData, bool>& visible();
  static const kd::zero::query::AttributeOf<BooleanParamData, bool>& refreshable();
  static const kd::zero::query::AttributeOf<BooleanParamData, bool>& value();
};

class FUNDIX_EXPORT BooleanParamData::Impl : public ParamData::Impl {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  BooleanParamData This() const noexcept { return BooleanParamData(const_cast<Impl*>(this)); }

  bool getValue() const { return m_value; }
  void setValue(bool value);

  bool hasAllowedValues() const { return !m_allowedValues.empty(); }
  const kd::zero::PrimitiveSequence<bool>& getAllowedValues() const { return m_allowedValues; }
  kd::zero::PrimitiveSequence<bool>& getAllowedValuesMutable() { return m_allowedValues; }

 protected:
  static const members::Attribute<bool> kValue;
  static const members::ValueList<bool> kAllowedValues;

 private:
  bool m_value = false;
  kd::zero::PrimitiveSequence<bool> m_allowedValues;
};

class FUNDIX_EXPORT BooleanParamData::Impl::BuilderImpl : public ParamData::Impl::BuilderImpl {
 public:
  using ParamData::Impl::BuilderImpl::BuilderImpl;

  void doSetValue(bool value);
  bool getValue() const;

  void doAddAllowedValues(bool value);
  void doAddAllowedValues(std::initializer_list<bool> values);
  void doClearAllowedValues();
};

template <class Self, class Levels>
class FUNDIX_EXPORT BooleanParamData::Impl::BuilderBase
    : public ParamData::Impl::BuilderBase<Self, Levels> {
  using Base = ParamData::Impl::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& setValue(bool value) {
    this->doSetValue(value);
    return this->mark(kValue);
  }
  Self& addAllowedValues(bool value) {
    this->doAddAllowedValues(value);
    return this->mark(kAllowedValues);
  }
  Self& addAllowedValues(std::initializer_list<bool> values) {
    this->doAddAllowedValues(values);
    return this->mark(kAllowedValues);
  }
};

class FUNDIX_EXPORT BooleanParamData::Builder final
    : public members::ConcreteBuilder<BooleanParamData> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT BooleanParamData::Constrainables : public ParamData::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceAttribute<bool> value;
};

inline BooleanParamData::BooleanParamData(Impl* impl) noexcept : ParamData(impl) {}

inline auto BooleanParamData::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto BooleanParamData::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline bool BooleanParamData::getValue() const { return (*this)->getValue(); }

inline void BooleanParamData::setValue(bool value) const { (*this)->setValue(value); }

inline bool BooleanParamData::hasAllowedValues() const { return (*this)->hasAllowedValues(); }

inline const kd::zero::PrimitiveSequence<bool>& BooleanParamData::getAllowedValues() const {
  return (*this)->getAllowedValues();
}

inline kd::zero::PrimitiveSequence<bool>& BooleanParamData::getAllowedValuesMutable() const {
  return (*this)->getAllowedValuesMutable();
}

}  // namespace vevidiri::internal::config::data
