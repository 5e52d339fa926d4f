// Generated from metamodel/ext.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Containment.h"
#include "vevidiri/members/Element.h"
#include "vevidiri/members/Key.h"

namespace vevidiri::internal::config::data {
class ParamData;
}  // namespace vevidiri::internal::config::data

namespace vevidiri::internal::ext {

/// The saved value of one parameter.
class FUNDIX_EXPORT ConfigEntry : public kd::zero::ModelElement {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<ConfigEntry>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static ConfigEntry create(const kd::zero::Model& model, const kd::zero::Uuid& uuid = {});

  ConfigEntry() = default;
  explicit ConfigEntry(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The parameter's key.
  const std::u16string& getKey() const;
  void setKey(const std::u16string& value) const;

  /// The saved value.
  bool hasData() const;
  config::data::ParamData getData() const;
  void setData(const config::data::ParamData& value) const;
  config::data::ParamData createIntoData(members::BuilderWrapper<config::data::ParamData> child,
      const kd::zero::Uuid& uuid = {}) const;

  static const kd::zero::query::AttributeOf<ConfigEntry, std::u16string>& key();
  static const kd::zero::query::RelationOf<ConfigEntry, config::data::ParamData>& data();
};

class FUNDIX_EXPORT ConfigEntry::Impl : public members::Element {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  ConfigEntry This() const noexcept { return ConfigEntry(const_cast<Impl*>(this)); }

  const std::u16string& getKey() const { return m_key; }
  void setKey(const std::u16string& value);

  bool hasData() const { return static_cast<bool>(m_data); }
  config::data::ParamData getData() const;
  void setData(const config::data::ParamData& value);
  void basicSetData(const config::data::ParamData& value);
  config::data::ParamData createIntoData(members::BuilderWrapper<config::data::ParamData> child,
      const kd::zero::Uuid& uuid);

 protected:
  static const members::Key kKey;
  static const members::Containment kData;

 private:
  std::u16string m_key;
  kd::zero::ModelElement m_data;
};

class FUNDIX_EXPORT ConfigEntry::Impl::BuilderImpl : public members::Element::BuilderImpl {
 public:
  using members::Element::BuilderImpl::BuilderImpl;

  void doSetKey(const std::u16string& value);
  std::u16string getKey() const;

  void doSetData(std::unique_ptr<kd::zero::ModelElement::Builder> child);
  config::data::ParamData getData() const;
};

template <class Self, class Levels>
class FUNDIX_EXPORT ConfigEntry::Impl::BuilderBase
    : public members::Element::BuilderBase<Self, Levels> {
  using Base = members::Element::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& setKey(const std::u16string& value) {
    this->doSetKey(value);
    return this->mark(kKey);
  }
  Self& setData(members::BuilderWrapper<config::data::ParamData> child) {
    this->doSetData(child->clone());
    return this->mark(kData);
  }
};

class FUNDIX_EXPORT ConfigEntry::Builder final : public members::ConcreteBuilder<ConfigEntry> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT ConfigEntry::Constrainables : public kd::zero::ModelElement::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceAttribute<std::u16string> key;
  kd::zero::query::InstanceRelation<config::data::ParamData> data;
};

inline ConfigEntry::ConfigEntry(Impl* impl) noexcept : kd::zero::ModelElement(impl) {}

inline auto ConfigEntry::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto ConfigEntry::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline const std::u16string& ConfigEntry::getKey() const { return (*this)->getKey(); }

inline void ConfigEntry::setKey(const std::u16string& value) const { (*this)->setKey(value); }

inline bool ConfigEntry::hasData() const { return (*this)->hasData(); }

inline void ConfigEntry::setData(const config::data::ParamData& value) const {
  (*this)->setData(value);
}

}  // namespace vevidiri::internal::ext
