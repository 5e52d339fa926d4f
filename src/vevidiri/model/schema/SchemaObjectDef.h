// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Children.h"
#include "vevidiri/members/Element.h"

namespace vevidiri::internal::config::runtime {
class Metadata;
}  // namespace vevidiri::internal::config::runtime

namespace vevidiri::internal::config::schema {

/// The base of a schema's top-level object.
class FUNDIX_EXPORT SchemaObjectDef : public kd::zero::ModelElement {
 public:
  class Impl;
  class Builder;  // Never defined: the class is abstract.
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<SchemaObjectDef>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static void create(const kd::zero::Model&, const kd::zero::Uuid& = {}) = delete;

  SchemaObjectDef() = default;
  explicit SchemaObjectDef(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// Further facts by name.
  bool hasMetadata() const;
  const kd::zero::ElementMap<std::u16string, runtime::Metadata>& getMetadata() const;
  kd::zero::ElementMap<std::u16string, runtime::Metadata>& getMetadataMutable() const;
  runtime::Metadata createIntoMetadata(members::BuilderWrapper<runtime::Metadata> child,
      const kd::zero::Uuid& uuid = {}) const;

  static const kd::zero::query::RelationOf<SchemaObjectDef, runtime::Metadata>& metadata();
};

class FUNDIX_EXPORT SchemaObjectDef::Impl : public members::Element {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  SchemaObjectDef This() const noexcept { return SchemaObjectDef(const_cast<Impl*>(this)); }

  bool hasMetadata() const { return !m_metadata.empty(); }
  const kd::zero::ElementMap<std::u16string, runtime::Metadata>& getMetadata() const;
  kd::zero::ElementMap<std::u16string, runtime::Metadata>& getMetadataMutable();
  runtime::Metadata createIntoMetadata(members::BuilderWrapper<runtime::Metadata> child,
      const kd::zero::Uuid& uuid);

 protected:
  static const members::Children kMetadata;

 private:
  kd::zero::ElementMap<std::u16string, runtime::Metadata> m_metadata;
};

class FUNDIX_EXPORT SchemaObjectDef::Impl::BuilderImpl : public members::Element::BuilderImpl {
 public:
  using members::Element::BuilderImpl::BuilderImpl;

  void doAddMetadata(std::unique_ptr<kd::zero::ModelElement::Builder> child);
  void doClearMetadata();
};

template <class Self, class Levels>
class FUNDIX_EXPORT SchemaObjectDef::Impl::BuilderBase
    : public members::Element::BuilderBase<Self, Levels> {
  using Base = members::Element::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& addMetadata(members::BuilderWrapper<runtime::Metadata> child) {
    this->doAddMetadata(child->clone());
    return this->mark(kMetadata);
  }
};

class FUNDIX_EXPORT SchemaObjectDef::Constrainables
    : public kd::zero::ModelElement::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceRelation<runtime::Metadata> metadata;
};

inline SchemaObjectDef::SchemaObjectDef(Impl* impl) noexcept : kd::zero::ModelElement(impl) {}

inline auto SchemaObjectDef::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto SchemaObjectDef::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline bool SchemaObjectDef::hasMetadata() const { return (*this)->hasMetadata(); }

inline const kd::zero::ElementMap<std::u16string, runtime::Metadata>&
    SchemaObjectDef::getMetadata() const {
  return (*this)->getMetadata();
}

inline kd::zero::ElementMap<std::u16string, runtime::Metadata>&
    SchemaObjectDef::getMetadataMutable() const {
  return (*this)->getMetadataMutable();
}

}  // namespace vevidiri::internal::config::schema
