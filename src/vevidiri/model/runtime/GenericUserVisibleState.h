// Generated from metamodel/runtime.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Children.h"
#include "vevidiri/members/Key.h"
#include "vevidiri/model/data/UserVisibleData.h"

namespace vevidiri::internal::config::runtime {

class Metadata;

/// The base of perspectives, profiles and tags, which a configuration knows by an identifier.
class FUNDIX_EXPORT GenericUserVisibleState : public data::UserVisibleData {
 public:
  class Impl;
  class Builder;  // Never defined: the class is abstract.
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<GenericUserVisibleState>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static void create(const kd::zero::Model&, const kd::zero::Uuid& = {}) = delete;

  GenericUserVisibleState() = default;
  explicit GenericUserVisibleState(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The identifier under which the configuration knows it.
  const std::u16string& getId() const;
  void setId(const std::u16string& value) const;

  /// Further facts by name.
  bool hasMetadata() const;
  const kd::zero::ElementMap<std::u16string, Metadata>& getMetadata() const;
  kd::zero::ElementMap<std::u16string, Metadata>& getMetadataMutable() const;
  Metadata createIntoMetadata(members::BuilderWrapper<Metadata> child,
      const kd::zero::Uuid& uuid = {}) const;

  static const kd::zero::query::AttributeOf<GenericUserVisibleState, bool>& enabled();
  static const kd::zero::query::AttributeOf<GenericUserVisibleState, bool>& visible();
  static const kd::zero::query::AttributeOf<GenericUserVisibleState, std::u16string>& id();
  static const kd::zero::query::RelationOf<GenericUserVisibleState, Metadata>& metadata();
};

class FUNDIX_EXPORT GenericUserVisibleState::Impl : public data::UserVisibleData::Impl {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  GenericUserVisibleState This() const noexcept {
    return GenericUserVisibleState(const_cast<Impl*>(this));
  }

  const std::u16string& getId() const { return m_id; }
  virtual void setId(const std::u16string& value);

  bool hasMetadata() const { return !m_metadata.empty(); }
  const kd::zero::ElementMap<std::u16string, Metadata>& getMetadata() const;
  kd::zero::ElementMap<std::u16string, Metadata>& getMetadataMutable();
  Metadata createIntoMetadata(members::BuilderWrapper<Metadata> child, const kd::zero::Uuid& uuid);

 protected:
  static const members::Key kId;
  static const members::Children kMetadata;

 private:
  std::u16string m_id;
  kd::zero::ElementMap<std::u16string, Metadata> m_metadata;
};

class FUNDIX_EXPORT GenericUserVisibleState::Impl::BuilderImpl
    : public data::UserVisibleData::Impl::BuilderImpl {
 public:
  using data::UserVisibleData::Impl::BuilderImpl::BuilderImpl;

  void doSetId(const std::u16string& value);
  std::u16string getId() const;

  void doAddMetadata(std::unique_ptr<kd::zero::ModelElement::Builder> child);
  void doClearMetadata();
};

template <class Self, class Levels>
class FUNDIX_EXPORT GenericUserVisibleState::Impl::BuilderBase
    : public data::UserVisibleData::Impl::BuilderBase<Self, Levels> {
  using Base = data::UserVisibleData::Impl::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& setId(const std::u16string& value) {
    this->doSetId(value);
    return this->mark(kId);
  }
  Self& addMetadata(members::BuilderWrapper<Metadata> child) {
    this->doAddMetadata(child->clone());
    return this->mark(kMetadata);
  }
};

class FUNDIX_EXPORT GenericUserVisibleState::Constrainables
    : public data::UserVisibleData::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceAttribute<std::u16string> id;
  kd::zero::query::InstanceRelation<Metadata> metadata;
};

inline GenericUserVisibleState::GenericUserVisibleState(Impl* impl) noexcept
    : data::UserVisibleData(impl) {}

inline auto GenericUserVisibleState::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto GenericUserVisibleState::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline const std::u16string& GenericUserVisibleState::getId() const { return (*this)->getId(); }

inline void GenericUserVisibleState::setId(const std::u16string& value) const {
  (*this)->setId(value);
}

inline bool GenericUserVisibleState::hasMetadata() const { return (*this)->hasMetadata(); }

inline const kd::zero::ElementMap<std::u16string, Metadata>&
    GenericUserVisibleState::getMetadata() const {
  return (*this)->getMetadata();
}

inline kd::zero::ElementMap<std::u16string, Metadata>&
    GenericUserVisibleState::getMetadataMutable() const {
  return (*this)->getMetadataMutable();
}

}  // namespace vevidiri::internal::config::runtime
