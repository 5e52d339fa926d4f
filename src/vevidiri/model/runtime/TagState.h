// Generated from metamodel/runtime.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Attribute.h"
#include "vevidiri/members/References.h"
#include "vevidiri/members/View.h"
#include "vevidiri/model/runtime/GenericUserVisibleState.h"
#include "vevidiri/model/runtime/TagType.h"

namespace vevidiri::internal::config::runtime {

class ControllableState;
class ParamState;

/// A label on any number of parameters and categories.
class FUNDIX_EXPORT TagState : public GenericUserVisibleState {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<TagState>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static TagState create(const kd::zero::Model& model, const kd::zero::Uuid& uuid = {});

  TagState() = default;
  explicit TagState(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// What the label stands for.
  TagType getType() const;
  void setType(const TagType& value) const;

  /// What carries the tag.
  bool hasTagged() const;
  const kd::zero::UnorderedElementSet<ControllableState>& getTagged() const;
  kd::zero::UnorderedElementSet<ControllableState>& getTaggedMutable() const;

  /// The parameters that carry the tag.
  bool hasTaggedParams() const;
  const kd::zero::SubsettedElementSet<ParamState, kd::zero::UnorderedElementSet<ControllableState>>&
      getTaggedParams() const;
  kd::zero::SubsettedElementSet<ParamState, kd::zero::UnorderedElementSet<ControllableState>>&
      getTaggedParamsMutable() const;

  static const kd::zero::query::AttributeOf<TagState, bool>& enabled();
  static const kd::zero::query::AttributeOf<TagState, bool>& visible();
  static const kd::zero::query::AttributeOf<TagState, std::u16string>& id();
  static const kd::zero::query::AttributeOf<TagState, TagType>& type();
  static const kd::zero::query::RelationOf<TagState, Metadata>& metadata();
  static const kd::zero::query::RelationOf<TagState, ControllableState>& tagged();
};

class FUNDIX_EXPORT TagState::Impl : public GenericUserVisibleState::Impl {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  TagState This() const noexcept { return TagState(const_cast<Impl*>(this)); }
  void setId(const std::u16string& value) override;

  TagType getType() const { return m_type; }
  void setType(const TagType& value);

  bool hasTagged() const { return !m_tagged.empty(); }
  const kd::zero::UnorderedElementSet<ControllableState>& getTagged() const;
  kd::zero::UnorderedElementSet<ControllableState>& getTaggedMutable();

  bool hasTaggedParams() const { return !m_taggedParams.empty(); }
  const kd::zero::SubsettedElementSet<ParamState, kd::zero::UnorderedElementSet<ControllableState>>&
      getTaggedParams() const {
    return m_taggedParams;
  }
  kd::zero::SubsettedElementSet<ParamState, kd::zero::UnorderedElementSet<ControllableState>>&
      getTaggedParamsMutable() {
    return m_taggedParams;
  }

 protected:
  static const members::Attribute<TagType> kType;
  static const members::References kTagged;
  static const members::View kTaggedParams;

 private:
  TagType m_type = TagType::GENERIC;
  kd::zero::UnorderedElementSet<ControllableState> m_tagged;
  kd::zero::SubsettedElementSet<ParamState, kd::zero::UnorderedElementSet<ControllableState>>
      m_taggedParams;
};

class FUNDIX_EXPORT TagState::Impl::BuilderImpl
    : public GenericUserVisibleState::Impl::BuilderImpl {
 public:
  using GenericUserVisibleState::Impl::BuilderImpl::BuilderImpl;

  void doSetType(const TagType& value);
  TagType getType() const;

  void doAddTagged(const ControllableState& value);
  void doClearTagged();
};

template <class Self, class Levels>
class FUNDIX_EXPORT TagState::Impl::BuilderBase
    : public GenericUserVisibleState::Impl::BuilderBase<Self, Levels> {
  using Base = GenericUserVisibleState::Impl::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& setType(const TagType& value) {
    this->doSetType(value);
    return this->mark(kType);
  }
  Self& addTagged(const ControllableState& value) {
    this->doAddTagged(value);
    return this->mark(kTagged);
  }
};

class FUNDIX_EXPORT TagState::Builder final : public members::ConcreteBuilder<TagState> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT TagState::Constrainables : public GenericUserVisibleState::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceAttribute<TagType> type;
  kd::zero::query::InstanceRelation<ControllableState> tagged;
};

inline TagState::TagState(Impl* impl) noexcept : GenericUserVisibleState(impl) {}

inline auto TagState::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto TagState::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline TagType TagState::getType() const { return (*this)->getType(); }

inline void TagState::setType(const TagType& value) const { (*this)->setType(value); }

inline bool TagState::hasTagged() const { return (*this)->hasTagged(); }

inline const kd::zero::UnorderedElementSet<ControllableState>& TagState::getTagged() const {
  return (*this)->getTagged();
}

inline kd::zero::UnorderedElementSet<ControllableState>& TagState::getTaggedMutable() const {
  return (*this)->getTaggedMutable();
}

inline bool TagState::hasTaggedParams() const { return (*this)->hasTaggedParams(); }

inline const kd::zero::SubsettedElementSet<ParamState,
    kd::zero::UnorderedElementSet<ControllableState>>& TagState::getTaggedParams() const {
  return (*this)->getTaggedParams();
}

inline kd::zero::SubsettedElementSet<ParamState, kd::zero::UnorderedElementSet<ControllableState>>&
    TagState::getTaggedParamsMutable() const {
  return (*this)->getTaggedParamsMutable();
}

}  // namespace vevidiri::internal::config::runtime
