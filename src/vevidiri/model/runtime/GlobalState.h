// Generated from metamodel/runtime.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Attribute.h"
#include "vevidiri/members/Element.h"
#include "vevidiri/members/Key.h"

namespace vevidiri::internal::config::runtime {

/// The base of the states that a configuration knows by a key.
class FUNDIX_EXPORT GlobalState : public kd::zero::ModelElement {
 public:
  class Impl;
  class Builder;  // Never defined: the class is abstract.
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<GlobalState>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static void create(const kd::zero::Model&, const kd::zero::Uuid& = {}) = delete;

  GlobalState() = default;
  explicit GlobalState(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The key under which the configuration knows it.
  const std::u16string& getKey() const;
  void setKey(const std::u16string& value) const;

  /// Whether it has been initialised.
  bool getInitialized() const;
  void setInitialized(bool value) const;

  static const kd::zero::query::AttributeOf<GlobalState, std::u16string>& key();
  static const kd::zero::query::AttributeOf<GlobalState, bool>& initialized();
};

class FUNDIX_EXPORT GlobalState::Impl : public members::Element {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  GlobalState This() const noexcept { return GlobalState(const_cast<Impl*>(this)); }

  const std::u16string& getKey() const { return m_key; }
  virtual void setKey(const std::u16string& value);

  bool getInitialized() const { return m_initialized; }
  void setInitialized(bool value);

 protected:
  static const members::Key kKey;
  static const members::Attribute<bool> kInitialized;

 private:
  std::u16string m_key;
  bool m_initialized = false;
};

class FUNDIX_EXPORT GlobalState::Impl::BuilderImpl : public members::Element::BuilderImpl {
 public:
  using members::Element::BuilderImpl::BuilderImpl;

  void doSetKey(const std::u16string& value);
  std::u16string getKey() const;

  void doSetInitialized(bool value);
  bool getInitialized() const;
};

template <class Self, class Levels>
class FUNDIX_EXPORT GlobalState::Impl::BuilderBase
    : public members::Element::BuilderBase<Self, Levels> {
  using Base = members::Element::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& setKey(const std::u16string& value) {
    this->doSetKey(value);
    return this->mark(kKey);
  }
  Self& setInitialized(bool value) {
    this->doSetInitialized(value);
    return this->mark(kInitialized);
  }
};

class FUNDIX_EXPORT GlobalState::Constrainables : public kd::zero::ModelElement::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceAttribute<std::u16string> key;
  kd::zero::query::InstanceAttribute<bool> initialized;
};

inline GlobalState::GlobalState(Impl* impl) noexcept : kd::zero::ModelElement(impl) {}

inline auto GlobalState::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto GlobalState::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline const std::u16string& GlobalState::getKey() const { return (*this)->getKey(); }

inline void GlobalState::setKey(const std::u16string& value) const { (*this)->setKey(value); }

inline bool GlobalState::getInitialized() const { return (*this)->getInitialized(); }

inline void GlobalState::setInitialized(bool value) const { (*this)->setInitialized(value); }

}  // namespace vevidiri::internal::config::runtime
