// Generated from metamodel/runtime.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Containment.h"
#include "vevidiri/members/References.h"
#include "vevidiri/members/View.h"
#include "vevidiri/model/runtime/ControllableState.h"

namespace vevidiri::internal::config::data {
class UserVisibleData;
}  // namespace vevidiri::internal::config::data

namespace vevidiri::internal::config::runtime {

class ControllableState;
class ParamState;

/// A group of parameters and further categories.
class FUNDIX_EXPORT CategoryState : public ControllableState {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<CategoryState>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static CategoryState create(const kd::zero::Model& model, const kd::zero::Uuid& uuid = {});

  CategoryState() = default;
  explicit CategoryState(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// What the category lists. The configuration owns them.
  bool hasContents() const;
  const kd::zero::ElementSequence<ControllableState>& getContents() const;
  kd::zero::ElementSequence<ControllableState>& getContentsMutable() const;

  /// The categories among the contents.
  bool hasSubCategories() const;
  const kd::zero::SubsettedElementSet<CategoryState, kd::zero::ElementSequence<ControllableState>>&
      getSubCategories() const;
  kd::zero::SubsettedElementSet<CategoryState, kd::zero::ElementSequence<ControllableState>>&
      getSubCategoriesMutable() const;

  /// The parameters among the contents.
  bool hasParams() const;
  const kd::zero::SubsettedElementSet<ParamState, kd::zero::ElementSequence<ControllableState>>&
      getParams() const;
  kd::zero::SubsettedElementSet<ParamState, kd::zero::ElementSequence<ControllableState>>&
      getParamsMutable() const;

  /// What a user reads about it.
  bool hasData() const;
  data::UserVisibleData getData() const;
  void setData(const data::UserVisibleData& value) const;
  data::UserVisibleData createIntoData(members::BuilderWrapper<data::UserVisibleData> child,
      const kd::zero::Uuid& uuid = {}) const;

  static const kd::zero::query::AttributeOf<CategoryState, std::u16string>& key();
  static const kd::zero::query::AttributeOf<CategoryState, bool>& initialized();
  static const kd::zero::query::AttributeOf<CategoryState, bool>& inPerspective();
  static const kd::zero::query::AttributeOf<CategoryState, bool>& effectiveVisible();
  static const kd::zero::query::AttributeOf<CategoryState, bool>& dirty();
  static const kd::zero::query::RelationOf<CategoryState, CategoryState>& category();
  static const kd::zero::query::RelationOf<CategoryState, data::UserVisibleData>& data();
  static const kd::zero::query::RelationOf<CategoryState, MetaMessage>& messages();
  static const kd::zero::query::RelationOf<CategoryState, Metadata>& metadata();
  static const kd::zero::query::RelationOf<CategoryState, TagState>& tags();
  static const kd::zero::query::RelationOf<CategoryState, ControllableState>& contents();
};

class FUNDIX_EXPORT CategoryState::Impl : public ControllableState::Impl {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  CategoryState This() const noexcept { return CategoryState(const_cast<Impl*>(this)); }

  bool hasContents() const { return !m_contents.empty(); }
  const kd::zero::ElementSequence<ControllableState>& getContents() const;
  kd::zero::ElementSequence<ControllableState>& getContentsMutable();

  bool hasSubCategories() const { return !m_subCategories.empty(); }
  const kd::zero::SubsettedElementSet<CategoryState, kd::zero::ElementSequence<ControllableState>>&
      getSubCategories() const {
    return m_subCategories;
  }
  kd::zero::SubsettedElementSet<CategoryState, kd::zero::ElementSequence<ControllableState>>&
      getSubCategoriesMutable() {
    return m_subCategories;
  }

  bool hasParams() const { return !m_params.empty(); }
  const kd::zero::SubsettedElementSet<ParamState, kd::zero::ElementSequence<ControllableState>>&
      getParams() const {
    return m_params;
  }
  kd::zero::SubsettedElementSet<ParamState, kd::zero::ElementSequence<ControllableState>>&
      getParamsMutable() {
    return m_params;
  }

  bool hasData() const { return static_cast<bool>(m_data); }
  data::UserVisibleData getData() const;
  void setData(const data::UserVisibleData& value);
  void basicSetData(const data::UserVisibleData& value);
  data::UserVisibleData createIntoData(members::BuilderWrapper<data::UserVisibleData> child,
      const kd::zero::Uuid& uuid);

 protected:
  static const members::References kContents;
  static const members::View kSubCategories;
  static const members::View kParams;
  static const members::Containment kData;

 private:
  kd::zero::ElementSequence<ControllableState> m_contents;
  kd::zero::SubsettedElementSet<CategoryState, kd::zero::ElementSequence<ControllableState>>
      m_subCategories;
  kd::zero::SubsettedElementSet<ParamState, kd::zero::ElementSequence<ControllableState>> m_params;
  kd::zero::ModelElement m_data;
};

class FUNDIX_EXPORT CategoryState::Impl::BuilderImpl : public ControllableState::Impl::BuilderImpl {
 public:
  using ControllableState::Impl::BuilderImpl::BuilderImpl;

  void doAddContents(const ControllableState& value);
  void doClearContents();

  void doSetData(std::unique_ptr<kd::zero::ModelElement::Builder> child);
  data::UserVisibleData getData() const;
};

template <class Self, class Levels>
class FUNDIX_EXPORT CategoryState::Impl::BuilderBase
    : public ControllableState::Impl::BuilderBase<Self, Levels> {
  using Base = ControllableState::Impl::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& addContents(const ControllableState& value) {
    this->doAddContents(value);
    return this->mark(kContents);
  }
  Self& setData(members::BuilderWrapper<data::UserVisibleData> child) {
    this->doSetData(child->clone());
    return this->mark(kData);
  }
};

class FUNDIX_EXPORT CategoryState::Builder final : public members::ConcreteBuilder<CategoryState> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT CategoryState::Constrainables : public ControllableState::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceRelation<data::UserVisibleData> data;
  kd::zero::query::InstanceRelation<ControllableState> contents;
};

inline CategoryState::CategoryState(Impl* impl) noexcept : ControllableState(impl) {}

inline auto CategoryState::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto CategoryState::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline bool CategoryState::hasContents() const { return (*this)->hasContents(); }

inline const kd::zero::ElementSequence<ControllableState>& CategoryState::getContents() const {
  return (*this)->getContents();
}

inline kd::zero::ElementSequence<ControllableState>& CategoryState::getContentsMutable() const {
  return (*this)->getContentsMutable();
}

inline bool CategoryState::hasSubCategories() const { return (*this)->hasSubCategories(); }

inline const kd::zero::SubsettedElementSet<CategoryState,
    kd::zero::ElementSequence<ControllableState>>& CategoryState::getSubCategories() const {
  return (*this)->getSubCategories();
}

inline kd::zero::SubsettedElementSet<CategoryState, kd::zero::ElementSequence<ControllableState>>&
    CategoryState::getSubCategoriesMutable() const {
  return (*this)->getSubCategoriesMutable();
}

inline bool CategoryState::hasParams() const { return (*this)->hasParams(); }

inline const kd::zero::SubsettedElementSet<ParamState,
    kd::zero::ElementSequence<ControllableState>>& CategoryState::getParams() const {
  return (*this)->getParams();
}

inline kd::zero::SubsettedElementSet<ParamState, kd::zero::ElementSequence<ControllableState>>&
    CategoryState::getParamsMutable() const {
  return (*this)->getParamsMutable();
}

inline bool CategoryState::hasData() const { return (*this)->hasData(); }

inline void CategoryState::setData(const data::UserVisibleData& value) const {
  (*this)->setData(value);
}

}  // namespace vevidiri::internal::config::runtime
