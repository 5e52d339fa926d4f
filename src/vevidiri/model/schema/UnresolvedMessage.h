// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Attribute.h"
#include "vevidiri/members/Element.h"
#include "vevidiri/members/HostArray.h"

namespace vevidiri::internal::config::schema {

/// A text of a definition that is still to be looked up in a message catalogue.
class FUNDIX_EXPORT UnresolvedMessage : public kd::zero::ModelElement {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<UnresolvedMessage>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static UnresolvedMessage create(const kd::zero::Model& model, const kd::zero::Uuid& uuid = {});

  UnresolvedMessage() = default;
  explicit UnresolvedMessage(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The message's key in its catalogue.
  const std::u16string& getMessageKey() const;
  void setMessageKey(const std::u16string& value) const;

  /// Where in the definition the text belongs.
  const qxArray* getPath() const;
  void setPath(const qxArray* value) const;

  static const kd::zero::query::AttributeOf<UnresolvedMessage, std::u16string>& messageKey();
};

class FUNDIX_EXPORT UnresolvedMessage::Impl : public members::Element {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  UnresolvedMessage This() const noexcept { return UnresolvedMessage(const_cast<Impl*>(this)); }

  const std::u16string& getMessageKey() const { return m_messageKey; }
  void setMessageKey(const std::u16string& value);

  const qxArray* getPath() const { return m_path.get(); }
  void setPath(const qxArray* value);

 protected:
  static const members::Attribute<std::u16string> kMessageKey;
  static const members::HostArray kPath;

 private:
  std::u16string m_messageKey;
  hobj::PropertyArray m_path;
};

class FUNDIX_EXPORT UnresolvedMessage::Impl::BuilderImpl : public members::Element::BuilderImpl {
 public:
  using members::Element::BuilderImpl::BuilderImpl;

  void doSetMessageKey(const std::u16string& value);
  std::u16string getMessageKey() const;

  void doSetPath(const qxArray* value);
  const qxArray* getPath() const;
};

template <class Self, class Levels>
class FUNDIX_EXPORT UnresolvedMessage::Impl::BuilderBase
    : public members::Element::BuilderBase<Self, Levels> {
  using Base = members::Element::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& setMessageKey(const std::u16string& value) {
    this->doSetMessageKey(value);
    return this->mark(kMessageKey);
  }
  Self& setPath(const qxArray* value) {
    this->doSetPath(value);
    return this->mark(kPath);
  }
};

class FUNDIX_EXPORT UnresolvedMessage::Builder final
    : public members::ConcreteBuilder<UnresolvedMessage> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT UnresolvedMessage::Constrainables
    : public kd::zero::ModelElement::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceAttribute<std::u16string> messageKey;
};

inline UnresolvedMessage::UnresolvedMessage(Impl* impl) noexcept : kd::zero::ModelElement(impl) {}

inline auto UnresolvedMessage::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto UnresolvedMessage::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline const std::u16string& UnresolvedMessage::getMessageKey() const {
  return (*this)->getMessageKey();
}

inline void UnresolvedMessage::setMessageKey(const std::u16string& value) const {
  (*this)->setMessageKey(value);
}

inline const qxArray* UnresolvedMessage::getPath() const { return (*this)->getPath(); }

inline void UnresolvedMessage::setPath(const qxArray* value) const { (*this)->setPath(value); }

}  // namespace vevidiri::internal::config::schema
