// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Element.h"
#include "vevidiri/members/HostArray.h"
#include "vevidiri/members/Key.h"

namespace vevidiri::internal::config::schema {

/// A parameter's contribution to a production.
class FUNDIX_EXPORT ProductionRef : public kd::zero::ModelElement {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<ProductionRef>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static ProductionRef create(const kd::zero::Model& model, const kd::zero::Uuid& uuid = {});

  ProductionRef() = default;
  explicit ProductionRef(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The production's key.
  const std::u16string& getTargetKey() const;
  void setTargetKey(const std::u16string& value) const;

  /// How the production uses the parameter.
  const qxArray* getProductionConfig() const;
  void setProductionConfig(const qxArray* value) const;
};

class FUNDIX_EXPORT ProductionRef::Impl : public members::Element {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  ProductionRef This() const noexcept { return ProductionRef(const_cast<Impl*>(this)); }

  const std::u16string& getTargetKey() const { return m_targetKey; }
  void setTargetKey(const std::u16string& value);

  const qxArray* getProductionConfig() const { return m_productionConfig.get(); }
  void setProductionConfig(const qxArray* value);

 protected:
  static const members::Key kTargetKey;
  static const members::HostArray kProductionConfig;

 private:
  std::u16string m_targetKey;
  hobj::PropertyArray m_productionConfig;
};

class FUNDIX_EXPORT ProductionRef::Impl::BuilderImpl : public members::Element::BuilderImpl {
 public:
  using members::Element::BuilderImpl::BuilderImpl;

  void doSetTargetKey(const std::u16string& value);
  std::u16string getTargetKey() const;

  void doSetProductionConfig(const qxArray* value);
  const qxArray* getProductionConfig() const;
};

template <class Self, class Levels>
class FUNDIX_EXPORT ProductionRef::Impl::BuilderBase
    : public members::Element::BuilderBase<Self, Levels> {
  using Base = members::Element::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& setTargetKey(const std::u16string& value) {
    this->doSetTargetKey(value);
    return this->mark(kTargetKey);
  }
  Self& setProductionConfig(const qxArray* value) {
    this->doSetProductionConfig(value);
    return this->mark(kProductionConfig);
  }
};

class FUNDIX_EXPORT ProductionRef::Builder final : public members::ConcreteBuilder<ProductionRef> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT ProductionRef::Constrainables : public kd::zero::ModelElement::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);
};

inline ProductionRef::ProductionRef(Impl* impl) noexcept : kd::zero::ModelElement(impl) {}

inline auto ProductionRef::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto ProductionRef::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline const std::u16string& ProductionRef::getTargetKey() const { return (*this)->getTargetKey(); }

inline void ProductionRef::setTargetKey(const std::u16string& value) const {
  (*this)->setTargetKey(value);
}

inline const qxArray* ProductionRef::getProductionConfig() const {
  return (*this)->getProductionConfig();
}

inline void ProductionRef::setProductionConfig(const qxArray* value) const {
  (*this)->setProductionConfig(value);
}

}  // namespace vevidiri::internal::config::schema
