// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/ValueList.h"
#include "vevidiri/model/data/EnumOption.h"
#include "vevidiri/model/data/ParamData.h"

namespace vevidiri::internal::config::data {

/// The base of the parameter values that are chosen from a list of options.
class FUNDIX_EXPORT EnumBasedParamData : public ParamData {
 public:
  class Impl;
  class Builder;  // Never defined: the class is abstract.
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<EnumBasedParamData>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static void create(const kd::zero::Model&, const kd::zero::Uuid& = {}) = delete;

  EnumBasedParamData() = default;
  explicit EnumBasedParamData(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The options on offer.
  bool hasAllowedValues() const;
  const kd::zero::PrimitiveSequence<EnumOption>& getAllowedValues() const;
  kd::zero::PrimitiveSequence<EnumOption>& getAllowedValuesMutable() const;

  static const kd::zero::query::AttributeOf<EnumBasedParamData, bool>& enabled();
  static const kd::zero::query::AttributeOf<EnumBasedParamData, bool>& visible();
  static const kd::zero::query::AttributeOf<EnumBasedParamData, bool>& refreshable();
};

class FUNDIX_EXPORT EnumBasedParamData::Impl : public ParamData::Impl {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  EnumBasedParamData This() const noexcept { return EnumBasedParamData(const_cast<Impl*>(this)); }

  bool hasAllowedValues() const { return !m_allowedValues.empty(); }
  const kd::zero::PrimitiveSequence<EnumOption>& getAllowedValues() const {
    return m_allowedValues;
  }
  kd::zero::PrimitiveSequence<EnumOption>& getAllowedValuesMutable() { return m_allowedValues; }

 protected:
  static const members::ValueList<EnumOption> kAllowedValues;

 private:
  kd::zero::PrimitiveSequence<EnumOption> m_allowedValues;
};

class FUNDIX_EXPORT EnumBasedParamData::Impl::BuilderImpl : public ParamData::Impl::BuilderImpl {
 public:
  using ParamData::Impl::BuilderImpl::BuilderImpl;

  void doAddAllowedValues(const EnumOption& value);
  void doAddAllowedValues(std::initializer_list<EnumOption> values);
  void doClearAllowedValues();
};

template <class Self, class Levels>
class FUNDIX_EXPORT EnumBasedParamData::Impl::BuilderBase
    : public ParamData::Impl::BuilderBase<Self, Levels> {
  using Base = ParamData::Impl::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& addAllowedValues(const EnumOption& value) {
    this->doAddAllowedValues(value);
    return this->mark(kAllowedValues);
  }
  Self& addAllowedValues(std::initializer_list<EnumOption> values) {
    this->doAddAllowedValues(values);
    return this->mark(kAllowedValues);
  }
};

class FUNDIX_EXPORT EnumBasedParamData::Constrainables : public ParamData::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);
};

inline EnumBasedParamData::EnumBasedParamData(Impl* impl) noexcept : ParamData(impl) {}

inline auto EnumBasedParamData::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto EnumBasedParamData::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline bool EnumBasedParamData::hasAllowedValues() const { return (*this)->hasAllowedValues(); }

inline const kd::zero::PrimitiveSequence<EnumOption>& EnumBasedParamData::getAllowedValues() const {
  return (*this)->getAllowedValues();
}

inline kd::zero::PrimitiveSequence<EnumOption>&
    EnumBasedParamData::getAllowedValuesMutable() const {
  return (*this)->getAllowedValuesMutable();
}

}  // namespace vevidiri::internal::config::data
