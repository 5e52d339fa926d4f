// Generated from metamodel/siblings/form.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Attribute.h"
#include "vevidiri/members/Element.h"

namespace dozedoro::internal::form::model {

namespace members = vevidiri::members;

/// A message that a form shows to its user.
class FUNDIX_EXPORT DecoratedMessage : public kd::zero::ModelElement {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<DecoratedMessage>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static DecoratedMessage create(const kd::zero::Model& model, const kd::zero::Uuid& uuid = {});

  DecoratedMessage() = default;
  explicit DecoratedMessage(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The message in one line.
  const std::u16string& getSummary() const;
  void setSummary(const std::u16string& value) const;

  /// What a user may want to know beyond the summary.
  const std::u16string& getDetails() const;
  void setDetails(const std::u16string& value) const;

  /// Whether the message stays until it is dismissed.
  bool getSticky() const;
  void setSticky(bool value) const;

  static const kd::zero::query::AttributeOf<DecoratedMessage, bool>& sticky();
};

class FUNDIX_EXPORT DecoratedMessage::Impl : public members::Element {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  DecoratedMessage This() const noexcept { return DecoratedMessage(const_cast<Impl*>(this)); }

  const std::u16string& getSummary() const { return m_summary; }
  void setSummary(const std::u16string& value);

  const std::u16string& getDetails() const { return m_details; }
  void setDetails(const std::u16string& value);

  bool getSticky() const { return m_sticky; }
  void setSticky(bool value);

 protected:
  static const members::Attribute<std::u16string> kSummary;
  static const members::Attribute<std::u16string> kDetails;
  static const members::Attribute<bool> kSticky;

 private:
  std::u16string m_summary;
  std::u16string m_details;
  bool m_sticky = false;
};

class FUNDIX_EXPORT DecoratedMessage::Impl::BuilderImpl : public members::Element::BuilderImpl {
 public:
  using members::Element::BuilderImpl::BuilderImpl;

  void doSetSummary(const std::u16string& value);
  std::u16string getSummary() const;

  void doSetDetails(const std::u16string& value);
  std::u16string getDetails() const;

  void doSetSticky(bool value);
  bool getSticky() const;
};

template <class Self, class Levels>
class FUNDIX_EXPORT DecoratedMessage::Impl::BuilderBase
    : public members::Element::BuilderBase<Self, Levels> {
  using Base = members::Element::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& setSummary(const std::u16string& value) {
    this->doSetSummary(value);
    return this->mark(kSummary);
  }
  Self& setDetails(const std::u16string& value) {
    this->doSetDetails(value);
    return this->mark(kDetails);
  }
  Self& setSticky(bool value) {
    this->doSetSticky(value);
    return this->mark(kSticky);
  }
};

class FUNDIX_EXPORT DecoratedMessage::Builder final
    : public members::ConcreteBuilder<DecoratedMessage> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT DecoratedMessage::Constrainables
    : public kd::zero::ModelElement::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceAttribute<bool> sticky;
};

inline DecoratedMessage::DecoratedMessage(Impl* impl) noexcept : kd::zero::ModelElement(impl) {}

inline auto DecoratedMessage::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto DecoratedMessage::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline const std::u16string& DecoratedMessage::getSummary() const { return (*this)->getSummary(); }

inline void DecoratedMessage::setSummary(const std::u16string& value) const {
  (*this)->setSummary(value);
}

inline const std::u16string& DecoratedMessage::getDetails() const { return (*this)->getDetails(); }

inline void DecoratedMessage::setDetails(const std::u16string& value) const {
  (*this)->setDetails(value);
}

inline bool DecoratedMessage::getSticky() const { return (*this)->getSticky(); }

inline void DecoratedMessage::setSticky(bool value) const { (*this)->setSticky(value); }

}  // namespace dozedoro::internal::form::model
