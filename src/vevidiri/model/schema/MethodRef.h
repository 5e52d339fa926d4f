// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Attribute.h"
#include "vevidiri/members/Element.h"
#include "vevidiri/members/HostArray.h"

namespace vevidiri::internal::config::schema {

/// A method of a controller and how to call it.
class FUNDIX_EXPORT MethodRef : public kd::zero::ModelElement {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<MethodRef>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static MethodRef create(const kd::zero::Model& model, const kd::zero::Uuid& uuid = {});

  MethodRef() = default;
  explicit MethodRef(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The method's name.
  const std::u16string& getMethod() const;
  void setMethod(const std::u16string& value) const;

  /// Arguments that are the same in every call.
  const qxArray* getConstantArgs() const;
  void setConstantArgs(const qxArray* value) const;

  /// Whether to pass ConstantArgs.
  bool getUseConstantArgs() const;
  void setUseConstantArgs(bool value) const;

  /// Whether it is called without an object.
  bool getStatic() const;
  void setStatic(bool value) const;

  /// How many arguments are worked out for each call.
  std::uint32_t getDynamicArgCount() const;
  void setDynamicArgCount(std::uint32_t value) const;

  static const kd::zero::query::AttributeOf<MethodRef, bool>& useConstantArgs();
  static const kd::zero::query::AttributeOf<MethodRef, bool>& static_();
  static const kd::zero::query::AttributeOf<MethodRef, std::uint32_t>& dynamicArgCount();
};

class FUNDIX_EXPORT MethodRef::Impl : public members::Element {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  MethodRef This() const noexcept { return MethodRef(const_cast<Impl*>(this)); }

  const std::u16string& getMethod() const { return m_method; }
  void setMethod(const std::u16string& value);

  const qxArray* getConstantArgs() const { return m_constantArgs.get(); }
  void setConstantArgs(const qxArray* value);

  bool getUseConstantArgs() const { return m_useConstantArgs; }
  void setUseConstantArgs(bool value);

  bool getStatic() const { return m_static; }
  void setStatic(bool value);

  std::uint32_t getDynamicArgCount() const { return m_dynamicArgCount; }
  void setDynamicArgCount(std::uint32_t value);

 protected:
  static const members::Attribute<std::u16string> kMethod;
  static const members::HostArray kConstantArgs;
  static const members::Attribute<bool> kUseConstantArgs;
  static const members::Attribute<bool> kStatic;
  static const members::Attribute<std::uint32_t> kDynamicArgCount;

 private:
  std::u16string m_method;
  hobj::PropertyArray m_constantArgs;
  bool m_useConstantArgs = false;
  bool m_static = false;
  std::uint32_t m_dynamicArgCount = 0U;
};

class FUNDIX_EXPORT MethodRef::Impl::BuilderImpl : public members::Element::BuilderImpl {
 public:
  using members::Element::BuilderImpl::BuilderImpl;

  void doSetMethod(const std::u16string& value);
  std::u16string getMethod() const;

  void doSetConstantArgs(const qxArray* value);
  const qxArray* getConstantArgs() const;

  void doSetUseConstantArgs(bool value);
  bool getUseConstantArgs() const;

  void doSetStatic(bool value);
  bool getStatic() const;

  void doSetDynamicArgCount(std::uint32_t value);
  std::uint32_t getDynamicArgCount() const;
};

template <class Self, class Levels>
class FUNDIX_EXPORT MethodRef::Impl::BuilderBase
    : public members::Element::BuilderBase<Self, Levels> {
  using Base = members::Element::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& setMethod(const std::u16string& value) {
    this->doSetMethod(value);
    return this->mark(kMethod);
  }
  Self& setConstantArgs(const qxArray* value) {
    this->doSetConstantArgs(value);
    return this->mark(kConstantArgs);
  }
  Self& setUseConstantArgs(bool value) {
    this->doSetUseConstantArgs(value);
    return this->mark(kUseConstantArgs);
  }
  Self& setStatic(bool value) {
    this->doSetStatic(value);
    return this->mark(kStatic);
  }
  Self& setDynamicArgCount(std::uint32_t value) {
    this->doSetDynamicArgCount(value);
    return this->mark(kDynamicArgCount);
  }
};

class FUNDIX_EXPORT MethodRef::Builder final : public members::ConcreteBuilder<MethodRef> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT MethodRef::Constrainables : public kd::zero::ModelElement::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceAttribute<bool> useConstantArgs;
  kd::zero::query::InstanceAttribute<bool> static_;
  kd::zero::query::InstanceAttribute<std::uint32_t> dynamicArgCount;
};

inline MethodRef::MethodRef(Impl* impl) noexcept : kd::zero::ModelElement(impl) {}

inline auto MethodRef::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto MethodRef::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline const std::u16string& MethodRef::getMethod() const { return (*this)->getMethod(); }

inline void MethodRef::setMethod(const std::u16string& value) const { (*this)->setMethod(value); }

inline const qxArray* MethodRef::getConstantArgs() const { return (*this)->getConstantArgs(); }

inline void MethodRef::setConstantArgs(const qxArray* value) const {
  (*this)->setConstantArgs(value);
}

inline bool MethodRef::getUseConstantArgs() const { return (*this)->getUseConstantArgs(); }

inline void MethodRef::setUseConstantArgs(bool value) const { (*this)->setUseConstantArgs(value); }

inline bool MethodRef::getStatic() const { return (*this)->getStatic(); }

inline void MethodRef::setStatic(bool value) const { (*this)->setStatic(value); }

inline std::uint32_t MethodRef::getDynamicArgCount() const { return (*this)->getDynamicArgCount(); }

inline void MethodRef::setDynamicArgCount(std::uint32_t value) const {
  (*this)->setDynamicArgCount(value);
}

}  // namespace vevidiri::internal::config::schema
