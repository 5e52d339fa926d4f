// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Key.h"
#include "vevidiri/model/schema/BaseDef.h"

namespace vevidiri::internal::config::schema {

/// The base of the definitions that are found by an identifier.
class FUNDIX_EXPORT InternalDef : public BaseDef {
 public:
  class Impl;
  class Builder;  // Never defined: the class is abstract.
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<InternalDef>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static void create(const kd::zero::Model&, const kd::zero::Uuid& = {}) = delete;

  InternalDef() = default;
  explicit InternalDef(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The identifier under which the schema knows it.
  const std::u16string& getId() const;
  void setId(const std::u16string& value) const;

  static const kd::zero::query::AttributeOf<InternalDef, std::u16string>& id();
  static const kd::zero::query::RelationOf<InternalDef, UnresolvedMessage>& unresolvedMessages();
};

class FUNDIX_EXPORT InternalDef::Impl : public BaseDef::Impl {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  InternalDef This() const noexcept { return InternalDef(const_cast<Impl*>(this)); }

  const std::u16string& getId() const { return m_id; }
  virtual void setId(const std::u16string& value);

 protected:
  static const members::Key kId;

 private:
  std::u16string m_id;
};

class FUNDIX_EXPORT InternalDef::Impl::BuilderImpl : public BaseDef::Impl::BuilderImpl {
 public:
  using BaseDef::Impl::BuilderImpl::BuilderImpl;

  void doSetId(const std::u16string& value);
  std::u16string getId() const;
};

template <class Self, class Levels>
class FUNDIX_EXPORT InternalDef::Impl::BuilderBase
    : public BaseDef::Impl::BuilderBase<Self, Levels> {
  using Base = BaseDef::Impl::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& setId(const std::u16string& value) {
    this->doSetId(value);
    return this->mark(kId);
  }
};

class FUNDIX_EXPORT InternalDef::Constrainables : public BaseDef::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceAttribute<std::u16string> id;
};

inline InternalDef::InternalDef(Impl* impl) noexcept : BaseDef(impl) {}

inline auto InternalDef::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto InternalDef::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline const std::u16string& InternalDef::getId() const { return (*this)->getId(); }

inline void InternalDef::setId(const std::u16string& value) const { (*this)->setId(value); }

}  // namespace vevidiri::internal::config::schema
