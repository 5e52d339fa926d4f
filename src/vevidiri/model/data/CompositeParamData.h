// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/ValueList.h"
#include "vevidiri/model/data/CompositeEntry.h"
#include "vevidiri/model/data/ParamData.h"

namespace vevidiri::internal::config::data {

/// The value of a parameter that is a structure of named entries.
class FUNDIX_EXPORT CompositeParamData : public ParamData {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<CompositeParamData>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static CompositeParamData create(const kd::zero::Model& model, const kd::zero::Uuid& uuid = {});

  CompositeParamData() = default;
  explicit CompositeParamData(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The current entries.
  bool hasValue() const;
  const kd::zero::PrimitiveSequence<CompositeEntry>& getValue() const;
  kd::zero::PrimitiveSequence<CompositeEntry>& getValueMutable() const;

  /// The names that must have an entry.
  bool hasRequiredFields() const;
  const kd::zero::PrimitiveSequence<std::u16string>& getRequiredFields() const;
  kd::zero::PrimitiveSequence<std::u16string>& getRequiredFieldsMutable() const;

  /// The names that may have an entry.
  bool hasAllowedFields() const;
  const kd::zero::PrimitiveSequence<std::u16string>& getAllowedFields() const;
  kd::zero::PrimitiveSequence<std::u16string>& getAllowedFieldsMutable() const;

  static const kd::zero::query::AttributeOf<CompositeParamData, bool>& enabled();
  static const kd::zero::query::AttributeOf<CompositeParamData, bool>& visible();
  static const kd::zero::query::AttributeOf<CompositeParamData, bool>& refreshable();
};

class FUNDIX_EXPORT CompositeParamData::Impl : public ParamData::Impl {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  CompositeParamData This() const noexcept { return CompositeParamData(const_cast<Impl*>(this)); }

  bool hasValue() const { return !m_value.empty(); }
  const kd::zero::PrimitiveSequence<CompositeEntry>& getValue() const { return m_value; }
  kd::zero::PrimitiveSequence<CompositeEntry>& getValueMutable() { return m_value; }

  bool hasRequiredFields() const { return !m_requiredFields.empty(); }
  const kd::zero::PrimitiveSequence<std::u16string>& getRequiredFields() const {
    return m_requiredFields;
  }
  kd::zero::PrimitiveSequence<std::u16string>& getRequiredFieldsMutable() {
    return m_requiredFields;
  }

  bool hasAllowedFields() const { return !m_allowedFields.empty(); }
  const kd::zero::PrimitiveSequence<std::u16string>& getAllowedFields() const {
    return m_allowedFields;
  }
  kd::zero::PrimitiveSequence<std::u16string>& getAllowedFieldsMutable() { return m_allowedFields; }

 protected:
  static const members::ValueList<CompositeEntry> kValue;
  static const members::ValueList<std::u16string> kRequiredFields;
  static const members::ValueList<std::u16string> kAllowedFields;

 private:
  kd::zero::PrimitiveSequence<CompositeEntry> m_value;
  kd::zero::PrimitiveSequence<std::u16string> m_requiredFields;
  kd::zero::PrimitiveSequence<std::u16string> m_allowedFields;
};

class FUNDIX_EXPORT CompositeParamData::Impl::BuilderImpl : public ParamData::Impl::BuilderImpl {
 public:
  using ParamData::Impl::BuilderImpl::BuilderImpl;

  void doAddValue(const CompositeEntry& value);
  void doAddValue(std::initializer_list<CompositeEntry> values);
  void doClearValue();

  void doAddRequiredFields(const std::u16string& value);
  void doAddRequiredFields(std::initializer_list<std::u16string> values);
  void doClearRequiredFields();

  void doAddAllowedFields(const std::u16string& value);
  void doAddAllowedFields(std::initializer_list<std::u16string> values);
  void doClearAllowedFields();
};

template <class Self, class Levels>
class FUNDIX_EXPORT CompositeParamData::Impl::BuilderBase
    : public ParamData::Impl::BuilderBase<Self, Levels> {
  using Base = ParamData::Impl::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& addValue(const CompositeEntry& value) {
    this->doAddValue(value);
    return this->mark(kValue);
  }
  Self& addValue(std::initializer_list<CompositeEntry> values) {
    this->doAddValue(values);
    return this->mark(kValue);
  }
  Self& addRequiredFields(const std::u16string& value) {
    this->doAddRequiredFields(value);
    return this->mark(kRequiredFields);
  }
  Self& addRequiredFields(std::initializer_list<std::u16string> values) {
    this->doAddRequiredFields(values);
    return this->mark(kRequiredFields);
  }
  Self& addAllowedFields(const std::u16string& value) {
    this->doAddAllowedFields(value);
    return this->mark(kAllowedFields);
  }
  Self& addAllowedFields(std::initializer_list<std::u16string> values) {
    this->doAddAllowedFields(values);
    return this->mark(kAllowedFields);
  }
};

class FUNDIX_EXPORT CompositeParamData::Builder final
    : public members::ConcreteBuilder<CompositeParamData> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT CompositeParamData::Constrainables : public ParamData::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);
};

inline CompositeParamData::CompositeParamData(Impl* impl) noexcept : ParamData(impl) {}

inline auto CompositeParamData::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto CompositeParamData::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline bool CompositeParamData::hasValue() const { return (*this)->hasValue(); }

inline const kd::zero::PrimitiveSequence<CompositeEntry>& CompositeParamData::getValue() const {
  return (*this)->getValue();
}

inline kd::zero::PrimitiveSequence<CompositeEntry>& CompositeParamData::getValueMutable() const {
  return (*this)->getValueMutable();
}

inline bool CompositeParamData::hasRequiredFields() const { return (*this)->hasRequiredFields(); }

inline const kd::zero::PrimitiveSequence<std::u16string>&
    CompositeParamData::getRequiredFields() const {
  return (*this)->getRequiredFields();
}

inline kd::zero::PrimitiveSequence<std::u16string>&
    CompositeParamData::getRequiredFieldsMutable() const {
  return (*this)->getRequiredFieldsMutable();
}

inline bool CompositeParamData::hasAllowedFields() const { return (*this)->hasAllowedFields(); }

inline const kd::zero::PrimitiveSequence<std::u16string>&
    CompositeParamData::getAllowedFields() const {
  return (*this)->getAllowedFields();
}

inline kd::zero::PrimitiveSequence<std::u16string>&
    CompositeParamData::getAllowedFieldsMutable() const {
  return (*this)->getAllowedFieldsMutable();
}

}  // namespace vevidiri::internal::config::data
