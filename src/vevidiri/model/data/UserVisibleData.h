// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Attribute.h"
#include "vevidiri/model/data/DataObject.h"
#include "vevidiri_utils/model/util/DocRef.h"

namespace vevidiri::internal::config::data {

/// Data with the texts that a user reads about it.
class FUNDIX_EXPORT UserVisibleData : public DataObject {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<UserVisibleData>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static UserVisibleData create(const kd::zero::Model& model, const kd::zero::Uuid& uuid = {});

  UserVisibleData() = default;
  explicit UserVisibleData(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The name shown to a user.
  const zqboost::optional<std::u16string>& getName() const;
  void setName(const zqboost::optional<std::u16string>& value) const;

  /// A short explanation for a user.
  const zqboost::optional<std::u16string>& getDescription() const;
  void setDescription(const zqboost::optional<std::u16string>& value) const;

  /// Where the documentation says more.
  const zqboost::optional<util::DocRef>& getHelp() const;
  void setHelp(const zqboost::optional<util::DocRef>& value) const;

  static const kd::zero::query::AttributeOf<UserVisibleData, bool>& enabled();
  static const kd::zero::query::AttributeOf<UserVisibleData, bool>& visible();
};

class FUNDIX_EXPORT UserVisibleData::Impl : public DataObject::Impl {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  UserVisibleData This() const noexcept { return UserVisibleData(const_cast<Impl*>(this)); }

  const zqboost::optional<std::u16string>& getName() const { return m_name; }
  void setName(const zqboost::optional<std::u16string>& value);

  const zqboost::optional<std::u16string>& getDescription() const { return m_description; }
  void setDescription(const zqboost::optional<std::u16string>& value);

  const zqboost::optional<util::DocRef>& getHelp() const { return m_help; }
  void setHelp(const zqboost::optional<util::DocRef>& value);

 protected:
  static const members::Attribute<zqboost::optional<std::u16string>> kName;
  static const members::Attribute<zqboost::optional<std::u16string>> kDescription;
  static const members::Attribute<zqboost::optional<util::DocRef>> kHelp;

 private:
  zqboost::optional<std::u16string> m_name;
  zqboost::optional<std::u16string> m_description;
  zqboost::optional<util::DocRef> m_help;
};

class FUNDIX_EXPORT UserVisibleData::Impl::BuilderImpl : public DataObject::Impl::BuilderImpl {
 public:
  using DataObject::Impl::BuilderImpl::BuilderImpl;

  void doSetName(const zqboost::optional<std::u16string>& value);
  zqboost::optional<std::u16string> getName() const;

  void doSetDescription(const zqboost::optional<std::u16string>& value);
  zqboost::optional<std::u16string> getDescription() const;

  void doSetHelp(const zqboost::optional<util::DocRef>& value);
  zqboost::optional<util::DocRef> getHelp() const;
};

template <class Self, class Levels>
class FUNDIX_EXPORT UserVisibleData::Impl::BuilderBase
    : public DataObject::Impl::BuilderBase<Self, Levels> {
  using Base = DataObject::Impl::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& setName(const zqboost::optional<std::u16string>& value) {
    this->doSetName(value);
    return this->mark(kName);
  }
  Self& setDescription(const zqboost::optional<std::u16string>& value) {
    this->doSetDescription(value);
    return this->mark(kDescription);
  }
  Self& setHelp(const zqboost::optional<util::DocRef>& value) {
    this->doSetHelp(value);
    return this->mark(kHelp);
  }
};

class FUNDIX_EXPORT UserVisibleData::Builder final
    : public members::ConcreteBuilder<UserVisibleData> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT UserVisibleData::Constrainables : public DataObject::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);
};

inline UserVisibleData::UserVisibleData(Impl* impl) noexcept : DataObject(impl) {}

inline auto UserVisibleData::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto UserVisibleData::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline const zqboost::optional<std::u16string>& UserVisibleData::getName() const {
  return (*this)->getName();
}

inline void UserVisibleData::setName(const zqboost::optional<std::u16string>& value) const {
  (*this)->setName(value);
}

inline const zqboost::optional<std::u16string>& UserVisibleData::getDescription() const {
  return (*this)->getDescription();
}

inline void UserVisibleData::setDescription(const zqboost::optional<std::u16string>& value) const {
  (*this)->setDescription(value);
}

inline const zqboost::optional<util::DocRef>& UserVisibleData::getHelp() const {
  return (*this)->getHelp();
}

inline void UserVisibleData::setHelp(const zqboost::optional<util::DocRef>& value) const {
  (*this)->setHelp(value);
}

}  // namespace vevidiri::internal::config::data
