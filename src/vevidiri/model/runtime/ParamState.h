// Generated from metamodel/runtime.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Attribute.h"
#include "vevidiri/members/Containment.h"
#include "vevidiri/members/HostArray.h"
#include "vevidiri/model/runtime/ControllableState.h"

namespace vevidiri::internal::config::data {
class ParamData;
}  // namespace vevidiri::internal::config::data

namespace vevidiri::internal::config::runtime {

/// The state of one parameter.
class FUNDIX_EXPORT ParamState : public ControllableState {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<ParamState>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static ParamState create(const kd::zero::Model& model, const kd::zero::Uuid& uuid = {});

  ParamState() = default;
  explicit ParamState(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// Whether a user has changed the value.
  bool getUserModified() const;
  void setUserModified(bool value) const;

  /// Whether it is for the application's own use.
  bool getInternal() const;
  void setInternal(bool value) const;

  /// Whether saved profiles leave it out.
  bool getTransient() const;
  void setTransient(bool value) const;

  /// Whether it is in effect at present.
  bool getAwake() const;
  void setAwake(bool value) const;

  /// The name of the parameter's type.
  const std::u16string& getTypeName() const;
  void setTypeName(const std::u16string& value) const;

  /// The current value with its constraints.
  bool hasData() const;
  data::ParamData getData() const;
  void setData(const data::ParamData& value) const;
  data::ParamData createIntoData(members::BuilderWrapper<data::ParamData> child,
      const kd::zero::Uuid& uuid = {}) const;

  /// The value to go back to.
  bool hasDefault() const;
  data::ParamData getDefault() const;
  void setDefault(const data::ParamData& value) const;
  data::ParamData createIntoDefault(members::BuilderWrapper<data::ParamData> child,
      const kd::zero::Uuid& uuid = {}) const;

  /// Whether CachedExportedValue is valid.
  bool getHasCachedExportedValue() const;
  void setHasCachedExportedValue(bool value) const;

  /// The value as it was last exported to the host.
  const qxArray* getCachedExportedValue() const;
  void setCachedExportedValue(const qxArray* value) const;

  /// Whether CachedCode is valid.
  bool getHasCachedCode() const;
  void setHasCachedCode(bool value) const;

  /// The value as it was last written as code.
  const std::u16string& getCachedCode() const;
  void setCachedCode(const std::u16string& value) const;

  static const kd::zero::query::AttributeOf<ParamState, std::u16string>& key();
  static const kd::zero::query::AttributeOf<ParamState, bool>& initialized();
  static const kd::zero::query::AttributeOf<ParamState, bool>& inPerspective();
  static const kd::zero::query::AttributeOf<ParamState, bool>& effectiveVisible();
  static const kd::zero::query::AttributeOf<ParamState, bool>& dirty();
  static const kd::zero::query::AttributeOf<ParamState, bool>& userModified();
  static const kd::zero::query::AttributeOf<ParamState, bool>& internal();
  static const kd::zero::query::AttributeOf<ParamState, bool>& transient();
  static const kd::zero::query::AttributeOf<ParamState, bool>& awake();
  static const kd::zero::query::AttributeOf<ParamState, std::u16string>& typeName();
  static const kd::zero::query::AttributeOf<ParamState, bool>& hasCachedExportedValue();
  static const kd::zero::query::AttributeOf<ParamState, bool>& hasCachedCode();
  static const kd::zero::query::AttributeOf<ParamState, std::u16string>& cachedCode();
  static const kd::zero::query::RelationOf<ParamState, CategoryState>& category();
  static const kd::zero::query::RelationOf<ParamState, data::ParamData>& data();
  static const kd::zero::query::RelationOf<ParamState, data::ParamData>& default_();
  static const kd::zero::query::RelationOf<ParamState, MetaMessage>& messages();
  static const kd::zero::query::RelationOf<ParamState, Metadata>& metadata();
  static const kd::zero::query::RelationOf<ParamState, TagState>& tags();
};

class FUNDIX_EXPORT ParamState::Impl : public ControllableState::Impl {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  ParamState This() const noexcept { return ParamState(const_cast<Impl*>(this)); }
  void setKey(const std::u16string& value) override;

  bool getUserModified() const { return m_userModified; }
  void setUserModified(bool value);

  bool getInternal() const { return m_internal; }
  void setInternal(bool value);

  bool getTransient() const { return m_transient; }
  void setTransient(bool value);

  bool getAwake() const { return m_awake; }
  void setAwake(bool value);

  const std::u16string& getTypeName() const { return m_typeName; }
  void setTypeName(const std::u16string& value);

  bool hasData() const { return static_cast<bool>(m_data); }
  data::ParamData getData() const;
  void setData(const data::ParamData& value);
  void basicSetData(const data::ParamData& value);
  data::ParamData createIntoData(members::BuilderWrapper<data::ParamData> child,
      const kd::zero::Uuid& uuid);

  bool hasDefault() const { return static_cast<bool>(m_default); }
  data::ParamData getDefault() const;
  void setDefault(const data::ParamData& value);
  void basicSetDefault(const data::ParamData& value);
  data::ParamData createIntoDefault(members::BuilderWrapper<data::ParamData> child,
      const kd::zero::Uuid& uuid);

  bool getHasCachedExportedValue() const { return m_hasCachedExportedValue; }
  void setHasCachedExportedValue(bool value);

  const qxArray* getCachedExportedValue() const { return m_cachedExportedValue.get(); }
  void setCachedExportedValue(const qxArray* value);

  bool getHasCachedCode() const { return m_hasCachedCode; }
  void setHasCachedCode(bool value);

  const std::u16string& getCachedCode() const { return m_cachedCode; }
  void setCachedCode(const std::u16string& value);

 protected:
  static const members::Attribute<bool> kUserModified;
  static const members::Attribute<bool> kInternal;
  static const members::Attribute<bool> kTransient;
  static const members::Attribute<bool> kAwake;
  static const members::Attribute<std::u16string> kTypeName;
  static const members::Containment kData;
  static const members::Containment kDefault;
  static const members::Attribute<bool> kHasCachedExportedValue;
  static const members::HostArray kCachedExportedValue;
  static const members::Attribute<bool> kHasCachedCode;
  static const members::Attribute<std::u16string> kCachedCode;

 private:
  bool m_userModified = false;
  bool m_internal = false;
  bool m_transient = false;
  bool m_awake = true;
  std::u16string m_typeName;
  kd::zero::ModelElement m_data;
  kd::zero::ModelElement m_default;
  bool m_hasCachedExportedValue = false;
  hobj::PropertyArray m_cachedExportedValue;
  bool m_hasCachedCode = false;
  std::u16string m_cachedCode;
};

class FUNDIX_EXPORT ParamState::Impl::BuilderImpl : public ControllableState::Impl::BuilderImpl {
 public:
  using ControllableState::Impl::BuilderImpl::BuilderImpl;

  void doSetUserModified(bool value);
  bool getUserModified() const;

  void doSetInternal(bool value);
  bool getInternal() const;

  void doSetTransient(bool value);
  bool getTransient() const;

  void doSetAwake(bool value);
  bool getAwake() const;

  void doSetTypeName(const std::u16string& value);
  std::u16string getTypeName() const;

  void doSetData(std::unique_ptr<kd::zero::ModelElement::Builder> child);
  data::ParamData getData() const;

  void doSetDefault(std::unique_ptr<kd::zero::ModelElement::Builder> child);
  data::ParamData getDefault() const;

  void doSetHasCachedExportedValue(bool value);
  bool getHasCachedExportedValue() const;

  void doSetCachedExportedValue(const qxArray* value);
  const qxArray* getCachedExportedValue() const;

  void doSetHasCachedCode(bool value);
  bool getHasCachedCode() const;

  void doSetCachedCode(const std::u16string& value);
  std::u16string getCachedCode() const;
};

template <class Self, class Levels>
class FUNDIX_EXPORT ParamState::Impl::BuilderBase
    : public ControllableState::Impl::BuilderBase<Self, Levels> {
  using Base = ControllableState::Impl::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& setUserModified(bool value) {
    this->doSetUserModified(value);
    return this->mark(kUserModified);
  }
  Self& setInternal(bool value) {
    this->doSetInternal(value);
    return this->mark(kInternal);
  }
  Self& setTransient(bool value) {
    this->doSetTransient(value);
    return this->mark(kTransient);
  }
  Self& setAwake(bool value) {
    this->doSetAwake(value);
    return this->mark(kAwake);
  }
  Self& setTypeName(const std::u16string& value) {
    this->doSetTypeName(value);
    return this->mark(kTypeName);
  }
  Self& setData(members::BuilderWrapper<data::ParamData> child) {
    this->doSetData(child->clone());
    return this->mark(kData);
  }
  Self& setDefault(members::BuilderWrapper<data::ParamData> child) {
    this->doSetDefault(child->clone());
    return this->mark(kDefault);
  }
  Self& setHasCachedExportedValue(bool value) {
    this->doSetHasCachedExportedValue(value);
    return this->mark(kHasCachedExportedValue);
  }
  Self& setCachedExportedValue(const qxArray* value) {
    this->doSetCachedExportedValue(value);
    return this->mark(kCachedExportedValue);
  }
  Self& setHasCachedCode(bool value) {
    this->doSetHasCachedCode(value);
    return this->mark(kHasCachedCode);
  }
  Self& setCachedCode(const std::u16string& value) {
    this->doSetCachedCode(value);
    return this->mark(kCachedCode);
  }
};

class FUNDIX_EXPORT ParamState::Builder final : public members::ConcreteBuilder<ParamState> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT ParamState::Constrainables : public ControllableState::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceAttribute<bool> userModified;
  kd::zero::query::InstanceAttribute<bool> internal;
  kd::zero::query::InstanceAttribute<bool> transient;
  kd::zero::query::InstanceAttribute<bool> awake;
  kd::zero::query::InstanceAttribute<std::u16string> typeName;
  kd::zero::query::InstanceAttribute<bool> hasCachedExportedValue;
  kd::zero::query::InstanceAttribute<bool> hasCachedCode;
  kd::zero::query::InstanceAttribute<std::u16string> cachedCode;
  kd::zero::query::InstanceRelation<data::ParamData> data;
  kd::zero::query::InstanceRelation<data::ParamData> default_;
};

inline ParamState::ParamState(Impl* impl) noexcept : ControllableState(impl) {}

inline auto ParamState::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto ParamState::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline bool ParamState::getUserModified() const { return (*this)->getUserModified(); }

inline void ParamState::setUserModified(bool value) const { (*this)->setUserModified(value); }

inline bool ParamState::getInternal() const { return (*this)->getInternal(); }

inline void ParamState::setInternal(bool value) const { (*this)->setInternal(value); }

inline bool ParamState::getTransient() const { return (*this)->getTransient(); }

inline void ParamState::setTransient(bool value) const { (*this)->setTransient(value); }

inline bool ParamState::getAwake() const { return (*this)->getAwake(); }

inline void ParamState::setAwake(bool value) const { (*this)->setAwake(value); }

inline const std::u16string& ParamState::getTypeName() const { return (*this)->getTypeName(); }

inline void ParamState::setTypeName(const std::u16string& value) const {
  (*this)->setTypeName(value);
}

inline bool ParamState::hasData() const { return (*this)->hasData(); }

inline void ParamState::setData(const data::ParamData& value) const { (*this)->setData(value); }

inline bool ParamState::hasDefault() const { return (*this)->hasDefault(); }

inline void ParamState::setDefault(const data::ParamData& value) const {
  (*this)->setDefault(value);
}

inline bool ParamState::getHasCachedExportedValue() const {
  return (*this)->getHasCachedExportedValue();
}

inline void ParamState::setHasCachedExportedValue(bool value) const {
  (*this)->setHasCachedExportedValue(value);
}

inline const qxArray* ParamState::getCachedExportedValue() const {
  return (*this)->getCachedExportedValue();
}

inline void ParamState::setCachedExportedValue(const qxArray* value) const {
  (*this)->setCachedExportedValue(value);
}

inline bool ParamState::getHasCachedCode() const { return (*this)->getHasCachedCode(); }

inline void ParamState::setHasCachedCode(bool value) const { (*this)->setHasCachedCode(value); }

inline const std::u16string& ParamState::getCachedCode() const { return (*this)->getCachedCode(); }

inline void ParamState::setCachedCode(const std::u16string& value) const {
  (*this)->setCachedCode(value);
}

}  // namespace vevidiri::internal::config::runtime
