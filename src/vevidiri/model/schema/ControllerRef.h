// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Attribute.h"
#include "vevidiri/members/Containment.h"
#include "vevidiri/members/Element.h"

namespace vevidiri::internal::config::schema {

class MethodRef;

/// A node's use of a controller, with the method to call on each occasion.
class FUNDIX_EXPORT ControllerRef : public kd::zero::ModelElement {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<ControllerRef>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static ControllerRef create(const kd::zero::Model& model, const kd::zero::Uuid& uuid = {});

  ControllerRef() = default;
  explicit ControllerRef(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The controller's identifier.
  const std::u16string& getId() const;
  void setId(const std::u16string& value) const;

  /// Brings the node up to date.
  bool hasUpdate() const;
  MethodRef getUpdate() const;
  void setUpdate(const MethodRef& value) const;
  MethodRef createIntoUpdate(members::BuilderWrapper<MethodRef> child,
      const kd::zero::Uuid& uuid = {}) const;

  /// Gives the node its first state.
  bool hasInitialize() const;
  MethodRef getInitialize() const;
  void setInitialize(const MethodRef& value) const;
  MethodRef createIntoInitialize(members::BuilderWrapper<MethodRef> child,
      const kd::zero::Uuid& uuid = {}) const;

  /// Checks a new value.
  bool hasValidate() const;
  MethodRef getValidate() const;
  void setValidate(const MethodRef& value) const;
  MethodRef createIntoValidate(members::BuilderWrapper<MethodRef> child,
      const kd::zero::Uuid& uuid = {}) const;

  /// Runs after a value was set.
  bool hasPostSet() const;
  MethodRef getPostSet() const;
  void setPostSet(const MethodRef& value) const;
  MethodRef createIntoPostSet(members::BuilderWrapper<MethodRef> child,
      const kd::zero::Uuid& uuid = {}) const;

  /// Converts a value from the host.
  bool hasImport() const;
  MethodRef getImport() const;
  void setImport(const MethodRef& value) const;
  MethodRef createIntoImport(members::BuilderWrapper<MethodRef> child,
      const kd::zero::Uuid& uuid = {}) const;

  /// Converts a value for the host.
  bool hasExport() const;
  MethodRef getExport() const;
  void setExport(const MethodRef& value) const;
  MethodRef createIntoExport(members::BuilderWrapper<MethodRef> child,
      const kd::zero::Uuid& uuid = {}) const;

  /// Writes a value as code.
  bool hasToCode() const;
  MethodRef getToCode() const;
  void setToCode(const MethodRef& value) const;
  MethodRef createIntoToCode(members::BuilderWrapper<MethodRef> child,
      const kd::zero::Uuid& uuid = {}) const;

  static const kd::zero::query::RelationOf<ControllerRef, MethodRef>& update();
  static const kd::zero::query::RelationOf<ControllerRef, MethodRef>& initialize();
  static const kd::zero::query::RelationOf<ControllerRef, MethodRef>& validate();
  static const kd::zero::query::RelationOf<ControllerRef, MethodRef>& postSet();
  static const kd::zero::query::RelationOf<ControllerRef, MethodRef>& import_();
  static const kd::zero::query::RelationOf<ControllerRef, MethodRef>& export_();
  static const kd::zero::query::RelationOf<ControllerRef, MethodRef>& toCode();
};

class FUNDIX_EXPORT ControllerRef::Impl : public members::Element {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  ControllerRef This() const noexcept { return ControllerRef(const_cast<Impl*>(this)); }

  const std::u16string& getId() const { return m_id; }
  void setId(const std::u16string& value);

  bool hasUpdate() const { return static_cast<bool>(m_update); }
  MethodRef getUpdate() const;
  void setUpdate(const MethodRef& value);
  void basicSetUpdate(const MethodRef& value);
  MethodRef createIntoUpdate(members::BuilderWrapper<MethodRef> child, const kd::zero::Uuid& uuid);

  bool hasInitialize() const { return static_cast<bool>(m_initialize); }
  MethodRef getInitialize() const;
  void setInitialize(const MethodRef& value);
  void basicSetInitialize(const MethodRef& value);
  MethodRef createIntoInitialize(members::BuilderWrapper<MethodRef> child,
      const kd::zero::Uuid& uuid);

  bool hasValidate() const { return static_cast<bool>(m_validate); }
  MethodRef getValidate() const;
  void setValidate(const MethodRef& value);
  void basicSetValidate(const MethodRef& value);
  MethodRef createIntoValidate(members::BuilderWrapper<MethodRef> child,
      const kd::zero::Uuid& uuid);

  bool hasPostSet() const { return static_cast<bool>(m_postSet); }
  MethodRef getPostSet() const;
  void setPostSet(const MethodRef& value);
  void basicSetPostSet(const MethodRef& value);
  MethodRef createIntoPostSet(members::BuilderWrapper<MethodRef> child, const kd::zero::Uuid& uuid);

  bool hasImport() const { return static_cast<bool>(m_import); }
  MethodRef getImport() const;
  void setImport(const MethodRef& value);
  void basicSetImport(const MethodRef& value);
  MethodRef createIntoImport(members::BuilderWrapper<MethodRef> child, const kd::zero::Uuid& uuid);

  bool hasExport() const { return static_cast<bool>(m_export); }
  MethodRef getExport() const;
  void setExport(const MethodRef& value);
  void basicSetExport(const MethodRef& value);
  MethodRef createIntoExport(members::BuilderWrapper<MethodRef> child, const kd::zero::Uuid& uuid);

  bool hasToCode() const { return static_cast<bool>(m_toCode); }
  MethodRef getToCode() const;
  void setToCode(const MethodRef& value);
  void basicSetToCode(const MethodRef& value);
  MethodRef createIntoToCode(members::BuilderWrapper<MethodRef> child, const kd::zero::Uuid& uuid);

 protected:
  static const members::Attribute<std::u16string> kId;
  static const members::Containment kUpdate;
  static const members::Containment kInitialize;
  static const members::Containment kValidate;
  static const members::Containment kPostSet;
  static const members::Containment kImport;
  static const members::Containment kExport;
  static const members::Containment kToCode;

 private:
  std::u16string m_id;
  kd::zero::ModelElement m_update;
  kd::zero::ModelElement m_initialize;
  kd::zero::ModelElement m_validate;
  kd::zero::ModelElement m_postSet;
  kd::zero::ModelElement m_import;
  kd::zero::ModelElement m_export;
  kd::zero::ModelElement m_toCode;
};

class FUNDIX_EXPORT ControllerRef::Impl::BuilderImpl : public members::Element::BuilderImpl {
 public:
  using members::Element::BuilderImpl::BuilderImpl;

  void doSetId(const std::u16string& value);
  std::u16string getId() const;

  void doSetUpdate(std::unique_ptr<kd::zero::ModelElement::Builder> child);
  MethodRef getUpdate() const;

  void doSetInitialize(std::unique_ptr<kd::zero::ModelElement::Builder> child);
  MethodRef getInitialize() const;

  void doSetValidate(std::unique_ptr<kd::zero::ModelElement::Builder> child);
  MethodRef getValidate() const;

  void doSetPostSet(std::unique_ptr<kd::zero::ModelElement::Builder> child);
  MethodRef getPostSet() const;

  void doSetImport(std::unique_ptr<kd::zero::ModelElement::Builder> child);
  MethodRef getImport() const;

  void doSetExport(std::unique_ptr<kd::zero::ModelElement::Builder> child);
  MethodRef getExport() const;

  void doSetToCode(std::unique_ptr<kd::zero::ModelElement::Builder> child);
  MethodRef getToCode() const;
};

template <class Self, class Levels>
class FUNDIX_EXPORT ControllerRef::Impl::BuilderBase
    : public members::Element::BuilderBase<Self, Levels> {
  using Base = members::Element::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& setId(const std::u16string& value) {
    this->doSetId(value);
    return this->mark(kId);
  }
  Self& setUpdate(members::BuilderWrapper<MethodRef> child) {
    this->doSetUpdate(child->clone());
    return this->mark(kUpdate);
  }
  Self& setInitialize(members::BuilderWrapper<MethodRef> child) {
    this->doSetInitialize(child->clone());
    return this->mark(kInitialize);
  }
  Self& setValidate(members::BuilderWrapper<MethodRef> child) {
    this->doSetValidate(child->clone());
    return this->mark(kValidate);
  }
  Self& setPostSet(members::BuilderWrapper<MethodRef> child) {
    this->doSetPostSet(child->clone());
    return this->mark(kPostSet);
  }
  Self& setImport(members::BuilderWrapper<MethodRef> child) {
    this->doSetImport(child->clone());
    return this->mark(kImport);
  }
  Self& setExport(members::BuilderWrapper<MethodRef> child) {
    this->doSetExport(child->clone());
    return this->mark(kExport);
  }
  Self& setToCode(members::BuilderWrapper<MethodRef> child) {
    this->doSetToCode(child->clone());
    return this->mark(kToCode);
  }
};

class FUNDIX_EXPORT ControllerRef::Builder final : public members::ConcreteBuilder<ControllerRef> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT ControllerRef::Constrainables : public kd::zero::ModelElement::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceRelation<MethodRef> update;
  kd::zero::query::InstanceRelation<MethodRef> initialize;
  kd::zero::query::InstanceRelation<MethodRef> validate;
  kd::zero::query::InstanceRelation<MethodRef> postSet;
  kd::zero::query::InstanceRelation<MethodRef> import_;
  kd::zero::query::InstanceRelation<MethodRef> export_;
  kd::zero::query::InstanceRelation<MethodRef> toCode;
};

inline ControllerRef::ControllerRef(Impl* impl) noexcept : kd::zero::ModelElement(impl) {}

inline auto ControllerRef::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto ControllerRef::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline const std::u16string& ControllerRef::getId() const { return (*this)->getId(); }

inline void ControllerRef::setId(const std::u16string& value) const { (*this)->setId(value); }

inline bool ControllerRef::hasUpdate() const { return (*this)->hasUpdate(); }

inline void ControllerRef::setUpdate(const MethodRef& value) const { (*this)->setUpdate(value); }

inline bool ControllerRef::hasInitialize() const { return (*this)->hasInitialize(); }

inline void ControllerRef::setInitialize(const MethodRef& value) const {
  (*this)->setInitialize(value);
}

inline bool ControllerRef::hasValidate() const { return (*this)->hasValidate(); }

inline void ControllerRef::setValidate(const MethodRef& value) const {
  (*this)->setValidate(value);
}

inline bool ControllerRef::hasPostSet() const { return (*this)->hasPostSet(); }

inline void ControllerRef::setPostSet(const MethodRef& value) const { (*this)->setPostSet(value); }

inline bool ControllerRef::hasImport() const { return (*this)->hasImport(); }

inline void ControllerRef::setImport(const MethodRef& value) const { (*this)->setImport(value); }

inline bool ControllerRef::hasExport() const { return (*this)->hasExport(); }

inline void ControllerRef::setExport(const MethodRef& value) const { (*this)->setExport(value); }

inline bool ControllerRef::hasToCode() const { return (*this)->hasToCode(); }

inline void ControllerRef::setToCode(const MethodRef& value) const { (*this)->setToCode(value); }

}  // namespace vevidiri::internal::config::schema
