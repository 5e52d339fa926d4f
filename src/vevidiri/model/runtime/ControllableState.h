// Generated from metamodel/runtime.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Attribute.h"
#include "vevidiri/members/Children.h"
#include "vevidiri/members/Link.h"
#include "vevidiri/members/References.h"
#include "vevidiri/model/runtime/GlobalState.h"

namespace vevidiri::internal::config::runtime {

class CategoryState;
class MetaMessage;
class Metadata;
class TagState;

/// The base of parameters and categories, which can be grouped, tagged and hidden.
class FUNDIX_EXPORT ControllableState : public GlobalState {
 public:
  class Impl;
  class Builder;  // Never defined: the class is abstract.
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<ControllableState>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static void create(const kd::zero::Model&, const kd::zero::Uuid& = {}) = delete;

  ControllableState() = default;
  explicit ControllableState(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The category that lists it.
  bool hasCategory() const;
  CategoryState getCategory() const;
  void setCategory(const CategoryState& value) const;

  /// Messages about it.
  bool hasMessages() const;
  const kd::zero::ElementSequence<MetaMessage>& getMessages() const;
  kd::zero::ElementSequence<MetaMessage>& getMessagesMutable() const;
  MetaMessage createIntoMessages(members::BuilderWrapper<MetaMessage> child,
      const kd::zero::Uuid& uuid = {}) const;

  /// Further facts by name.
  bool hasMetadata() const;
  const kd::zero::ElementMap<std::u16string, Metadata>& getMetadata() const;
  kd::zero::ElementMap<std::u16string, Metadata>& getMetadataMutable() const;
  Metadata createIntoMetadata(members::BuilderWrapper<Metadata> child,
      const kd::zero::Uuid& uuid = {}) const;

  /// The tags that it carries.
  bool hasTags() const;
  const kd::zero::ElementSequence<TagState>& getTags() const;
  kd::zero::ElementSequence<TagState>& getTagsMutable() const;

  /// Whether the active perspective includes it.
  bool getInPerspective() const;
  void setInPerspective(bool value) const;

  /// Whether a user sees it, all things considered.
  bool getEffectiveVisible() const;
  void setEffectiveVisible(bool value) const;

  /// Whether it waits to be brought up to date.
  bool getDirty() const;
  void setDirty(bool value) const;

  static const kd::zero::query::AttributeOf<ControllableState, std::u16string>& key();
  static const kd::zero::query::AttributeOf<ControllableState, bool>& initialized();
  static const kd::zero::query::AttributeOf<ControllableState, bool>& inPerspective();
  static const kd::zero::query::AttributeOf<ControllableState, bool>& effectiveVisible();
  static const kd::zero::query::AttributeOf<ControllableState, bool>& dirty();
  static const kd::zero::query::RelationOf<ControllableState, CategoryState>& category();
  static const kd::zero::query::RelationOf<ControllableState, MetaMessage>& messages();
  static const kd::zero::query::RelationOf<ControllableState, Metadata>& metadata();
  static const kd::zero::query::RelationOf<ControllableState, TagState>& tags();
};

class FUNDIX_EXPORT ControllableState::Impl : public GlobalState::Impl {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  ControllableState This() const noexcept { return ControllableState(const_cast<Impl*>(this)); }

  bool hasCategory() const { return static_cast<bool>(m_category); }
  CategoryState getCategory() const;
  void setCategory(const CategoryState& value);
  void basicSetCategory(const CategoryState& value);

  bool hasMessages() const { return !m_messages.empty(); }
  const kd::zero::ElementSequence<MetaMessage>& getMessages() const;
  kd::zero::ElementSequence<MetaMessage>& getMessagesMutable();
  MetaMessage createIntoMessages(members::BuilderWrapper<MetaMessage> child,
      const kd::zero::Uuid& uuid);

  bool hasMetadata() const { return !m_metadata.empty(); }
  const kd::zero::ElementMap<std::u16string, Metadata>& getMetadata() const;
  kd::zero::ElementMap<std::u16string, Metadata>& getMetadataMutable();
  Metadata createIntoMetadata(members::BuilderWrapper<Metadata> child, const kd::zero::Uuid& uuid);

  bool hasTags() const { return !m_tags.empty(); }
  const kd::zero::ElementSequence<TagState>& getTags() const;
  kd::zero::ElementSequence<TagState>& getTagsMutable();

  bool getInPerspective() const { return m_inPerspective; }
  void setInPerspective(bool value);

  bool getEffectiveVisible() const { return m_effectiveVisible; }
  void setEffectiveVisible(bool value);

  bool getDirty() const { return m_dirty; }
  void setDirty(bool value);

 protected:
  static const members::Link kCategory;
  static const members::Children kMessages;
  static const members::Children kMetadata;
  static const members::References kTags;
  static const members::Attribute<bool> kInPerspective;
  static const members::Attribute<bool> kEffectiveVisible;
  static const members::Attribute<bool> kDirty;

 private:
  kd::zero::ModelElement m_category;
  kd::zero::ElementSequence<MetaMessage> m_messages;
  kd::zero::ElementMap<std::u16string, Metadata> m_metadata;
  kd::zero::ElementSequence<TagState> m_tags;
  bool m_inPerspective = true;
  bool m_effectiveVisible = true;
  bool m_dirty = false;
};

class FUNDIX_EXPORT ControllableState::Impl::BuilderImpl : public GlobalState::Impl::BuilderImpl {
 public:
  using GlobalState::Impl::BuilderImpl::BuilderImpl;

  void doSetCategory(const CategoryState& value);

  void doAddMessages(std::unique_ptr<kd::zero::ModelElement::Builder> child);
  void doClearMessages();

  void doAddMetadata(std::unique_ptr<kd::zero::ModelElement::Builder> child);
  void doClearMetadata();

  void doAddTags(const TagState& value);
  void doClearTags();

  void doSetInPerspective(bool value);
  bool getInPerspective() const;

  void doSetEffectiveVisible(bool value);
  bool getEffectiveVisible() const;

  void doSetDirty(bool value);
  bool getDirty() const;
};

template <class Self, class Levels>
class FUNDIX_EXPORT ControllableState::Impl::BuilderBase
    : public GlobalState::Impl::BuilderBase<Self, Levels> {
  using Base = GlobalState::Impl::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& setCategory(const CategoryState& value) {
    this->doSetCategory(value);
    return this->mark(kCategory);
  }
  Self& addMessages(members::BuilderWrapper<MetaMessage> child) {
    this->doAddMessages(child->clone());
    return this->mark(kMessages);
  }
  Self& addMetadata(members::BuilderWrapper<Metadata> child) {
    this->doAddMetadata(child->clone());
    return this->mark(kMetadata);
  }
  Self& addTags(const TagState& value) {
    this->doAddTags(value);
    return this->mark(kTags);
  }
  Self& setInPerspective(bool value) {
    this->doSetInPerspective(value);
    return this->mark(kInPerspective);
  }
  Self& setEffectiveVisible(bool value) {
    this->doSetEffectiveVisible(value);
    return this->mark(kEffectiveVisible);
  }
  Self& setDirty(bool value) {
    this->doSetDirty(value);
    return this->mark(kDirty);
  }
};

class FUNDIX_EXPORT ControllableState::Constrainables : public GlobalState::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceAttribute<bool> inPerspective;
  kd::zero::query::InstanceAttribute<bool> effectiveVisible;
  kd::zero::query::InstanceAttribute<bool> dirty;
  kd::zero::query::InstanceRelation<CategoryState> category;
  kd::zero::query::InstanceRelation<MetaMessage> messages;
  kd::zero::query::InstanceRelation<Metadata> metadata;
  kd::zero::query::InstanceRelation<TagState> tags;
};

inline ControllableState::ControllableState(Impl* impl) noexcept : GlobalState(impl) {}

inline auto ControllableState::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto ControllableState::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline bool ControllableState::hasCategory() const { return (*this)->hasCategory(); }

inline void ControllableState::setCategory(const CategoryState& value) const {
  (*this)->setCategory(value);
}

inline bool ControllableState::hasMessages() const { return (*this)->hasMessages(); }

inline const kd::zero::ElementSequence<MetaMessage>& ControllableState::getMessages() const {
  return (*this)->getMessages();
}

inline kd::zero::ElementSequence<MetaMessage>& ControllableState::getMessagesMutable() const {
  return (*this)->getMessagesMutable();
}

inline bool ControllableState::hasMetadata() const { return (*this)->hasMetadata(); }

inline const kd::zero::ElementMap<std::u16string, Metadata>&
    ControllableState::getMetadata() const {
  return (*this)->getMetadata();
}

inline kd::zero::ElementMap<std::u16string, Metadata>&
    ControllableState::getMetadataMutable() const {
  return (*this)->getMetadataMutable();
}

inline bool ControllableState::hasTags() const { return (*this)->hasTags(); }

inline const kd::zero::ElementSequence<TagState>& ControllableState::getTags() const {
  return (*this)->getTags();
}

inline kd::zero::ElementSequence<TagState>& ControllableState::getTagsMutable() const {
  return (*this)->getTagsMutable();
}

inline bool ControllableState::getInPerspective() const { return (*this)->getInPerspective(); }

inline void ControllableState::setInPerspective(bool value) const {
  (*this)->setInPerspective(value);
}

inline bool ControllableState::getEffectiveVisible() const {
  return (*this)->getEffectiveVisible();
}

inline void ControllableState::setEffectiveVisible(bool value) const {
  (*this)->setEffectiveVisible(value);
}

inline bool ControllableState::getDirty() const { return (*this)->getDirty(); }

inline void ControllableState::setDirty(bool value) const { (*this)->setDirty(value); }

}  // namespace vevidiri::internal::config::runtime
