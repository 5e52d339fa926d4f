// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Attribute.h"
#include "vevidiri/model/data/UserVisibleData.h"

namespace vevidiri::internal::config::data {

/// The base of every kind of parameter value.
class FUNDIX_EXPORT ParamData : public UserVisibleData {
 public:
  class Impl;
  class Builder;  // Never defined: the class is abstract.
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<ParamData>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static void create(const kd::zero::Model&, const kd::zero::Uuid& = {}) = delete;

  ParamData() = default;
  explicit ParamData(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// Whether the value may be refreshed.
  bool getRefreshable() const;
  void setRefreshable(bool value) const;

  static const kd::zero::query::AttributeOf<ParamData, bool>& enabled();
  static const kd::zero::query::AttributeOf<ParamData, bool>& visible();
  static const kd::zero::query::AttributeOf<ParamData, bool>& refreshable();
};

class FUNDIX_EXPORT ParamData::Impl : public UserVisibleData::Impl {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  ParamData This() const noexcept { return ParamData(const_cast<Impl*>(this)); }

  bool getRefreshable() const { return m_refreshable; }
  void setRefreshable(bool value);

 protected:
  static const members::Attribute<bool> kRefreshable;

 private:
  bool m_refreshable = false;
};

class FUNDIX_EXPORT ParamData::Impl::BuilderImpl : public UserVisibleData::Impl::BuilderImpl {
 public:
  using UserVisibleData::Impl::BuilderImpl::BuilderImpl;

  void doSetRefreshable(bool value);
  bool getRefreshable() const;
};

template <class Self, class Levels>
class FUNDIX_EXPORT ParamData::Impl::BuilderBase
    : public UserVisibleData::Impl::BuilderBase<Self, Levels> {
  using Base = UserVisibleData::Impl::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& setRefreshable(bool value) {
    this->doSetRefreshable(value);
    return this->mark(kRefreshable);
  }
};

class FUNDIX_EXPORT ParamData::Constrainables : public UserVisibleData::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceAttribute<bool> refreshable;
};

inline ParamData::ParamData(Impl* impl) noexcept : UserVisibleData(impl) {}

inline auto ParamData::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto ParamData::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline bool ParamData::getRefreshable() const { return (*this)->getRefreshable(); }

inline void ParamData::setRefreshable(bool value) const { (*this)->setRefreshable(value); }

}  // namespace vevidiri::internal::config::data
