// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Attribute.h"
#include "vevidiri/members/Key.h"
#include "vevidiri/members/ValueList.h"
#include "vevidiri/model/schema/BaseDef.h"

namespace vevidiri::internal::config::schema {

/// The base of the definitions that are found by a key.
class FUNDIX_EXPORT ReferableDef : public BaseDef {
 public:
  class Impl;
  class Builder;  // Never defined: the class is abstract.
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<ReferableDef>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static void create(const kd::zero::Model&, const kd::zero::Uuid& = {}) = delete;

  ReferableDef() = default;
  explicit ReferableDef(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The key under which the schema knows it.
  const std::u16string& getKey() const;
  void setKey(const std::u16string& value) const;

  /// Its number among the nodes.
  std::uint32_t getOrdinal() const;
  void setOrdinal(std::uint32_t value) const;

  /// The ordinals of the nodes that depend on it.
  bool hasSuccessors() const;
  const kd::zero::PrimitiveSequence<std::uint32_t>& getSuccessors() const;
  kd::zero::PrimitiveSequence<std::uint32_t>& getSuccessorsMutable() const;

  static const kd::zero::query::AttributeOf<ReferableDef, std::uint32_t>& ordinal();
  static const kd::zero::query::RelationOf<ReferableDef, UnresolvedMessage>& unresolvedMessages();
};

class FUNDIX_EXPORT ReferableDef::Impl : public BaseDef::Impl {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  ReferableDef This() const noexcept { return ReferableDef(const_cast<Impl*>(this)); }

  const std::u16string& getKey() const { return m_key; }
  virtual void setKey(const std::u16string& value);

  std::uint32_t getOrdinal() const { return m_ordinal; }
  void setOrdinal(std::uint32_t value);

  bool hasSuccessors() const { return !m_successors.empty(); }
  const kd::zero::PrimitiveSequence<std::uint32_t>& getSuccessors() const { return m_successors; }
  kd::zero::PrimitiveSequence<std::uint32_t>& getSuccessorsMutable() { return m_successors; }

 protected:
  static const members::Key kKey;
  static const members::Attribute<std::uint32_t> kOrdinal;
  static const members::ValueList<std::uint32_t> kSuccessors;

 private:
  std::u16string m_key;
  std::uint32_t m_ordinal = 0U;
  kd::zero::PrimitiveSequence<std::uint32_t> m_successors;
};

class FUNDIX_EXPORT ReferableDef::Impl::BuilderImpl : public BaseDef::Impl::BuilderImpl {
 public:
  using BaseDef::Impl::BuilderImpl::BuilderImpl;

  void doSetKey(const std::u16string& value);
  std::u16string getKey() const;

  void doSetOrdinal(std::uint32_t value);
  std::uint32_t getOrdinal() const;

  void doAddSuccessors(std::uint32_t value);
  void doAddSuccessors(std::initializer_list<std::uint32_t> values);
  void doClearSuccessors();
};

template <class Self, class Levels>
class FUNDIX_EXPORT ReferableDef::Impl::BuilderBase
    : public BaseDef::Impl::BuilderBase<Self, Levels> {
  using Base = BaseDef::Impl::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& setKey(const std::u16string& value) {
    this->doSetKey(value);
    return this->mark(kKey);
  }
  Self& setOrdinal(std::uint32_t value) {
    this->doSetOrdinal(value);
    return this->mark(kOrdinal);
  }
  Self& addSuccessors(std::uint32_t value) {
    this->doAddSuccessors(value);
    return this->mark(kSuccessors);
  }
  Self& addSuccessors(std::initializer_list<std::uint32_t> values) {
    this->doAddSuccessors(values);
    return this->mark(kSuccessors);
  }
};

class FUNDIX_EXPORT ReferableDef::Constrainables : public BaseDef::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceAttribute<std::uint32_t> ordinal;
};

inline ReferableDef::ReferableDef(Impl* impl) noexcept : BaseDef(impl) {}

inline auto ReferableDef::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto ReferableDef::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline const std::u16string& ReferableDef::getKey() const { return (*this)->getKey(); }

inline void ReferableDef::setKey(const std::u16string& value) const { (*this)->setKey(value); }

inline std::uint32_t ReferableDef::getOrdinal() const { return (*this)->getOrdinal(); }

inline void ReferableDef::setOrdinal(std::uint32_t value) const { (*this)->setOrdinal(value); }

inline bool ReferableDef::hasSuccessors() const { return (*this)->hasSuccessors(); }

inline const kd::zero::PrimitiveSequence<std::uint32_t>& ReferableDef::getSuccessors() const {
  return (*this)->getSuccessors();
}

inline kd::zero::PrimitiveSequence<std::uint32_t>& ReferableDef::getSuccessorsMutable() const {
  return (*this)->getSuccessorsMutable();
}

}  // namespace vevidiri::internal::config::schema
