// The elements of the metamodel. They are model elements themselves, so a build that fails rolls
// back; their setters raise `std::logic_error` while the registry's model is frozen.
#pragma once

#include <atomic>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kd/zero/ModelElement.h"

namespace kd::zero::meta {

using CollectionFactory = AbstractOwnedCollection* (*)(const ModelElement& owner,
                                                       const Property& property);
using BuilderFactory = std::unique_ptr<ModelElement::Builder> (*)(const Model& model);

// The base of the metamodel's elements: it holds the name and the tree of owners, and gives
// subclasses the undoable `change` and the typed lookups among owned elements. Subclasses expose
// `setOwner` under names of their own, which narrow the type of the owner.
class FUNDIX_EXPORT NamedElementImpl : public ModelElement::Impl {
 public:
  template <class T>
  static T* make(const Model& model, const Uuid& uuid) {
    // The cast is sound because `keep` returns the very pointer it was given, which was made as a
    // `T`.
    return static_cast<T*>(keep(new T(model, uuid)));
  }

  NamedElementImpl(const Model& model, const Uuid& uuid) : Impl(model, uuid) {}

  const Class& getMetaClass() const override { return ModelElement::metaClass(); }
  void doDestroy(bool first, bool second) override;

  const std::u16string& getName() const noexcept { return m_name; }
  void setName(std::u16string name) { change(m_name, std::move(name)); }
  /// The names of the owners and the element's own, joined by dots.
  virtual std::u16string getQualifiedName() const;

 protected:
  // Every plain setter goes through here. `T` is deduced from the field alone, so the value may be
  // of a type that converts to it, as when a `Class` is stored in a `Type` field. Taking the value
  // by copy also lets a field be assigned to itself.
  template <class T>
  void change(T& field, std::type_identity_t<T> value) {
    // Opened before the field is touched. A setter that changes several fields opens one of its
    // own around these calls, to make them a single step.
    Transaction transaction = beginStep();
    prepareUndo().assign(field, std::move(value));
    transaction.commit();
  }

  NamedElement owner() const noexcept { return m_owner; }
  /// Destroying the owner destroys the element.
  void setOwner(NamedElement owner);

  /// In the order in which they were given their owner.
  template <class T>
  std::vector<T> owned() const {
    std::vector<T> found;
    for (const NamedElement& element : m_owned) {
      // The test of the handle drops elements of other kinds and destroyed ones alike, as the
      // latter may still be in the list.
      if (const T match = element.as<T>()) found.push_back(match);
    }
    return found;
  }
  /// The first of them that `matches`, or an empty handle.
  template <class T, class Predicate>
  T findOwned(Predicate matches) const {
    for (const NamedElement& element : m_owned) {
      if (const T candidate = element.as<T>(); candidate && matches(candidate)) return candidate;
    }
    return {};
  }
  template <class T>
  T ownedByName(std::u16string_view name) const {
    // A linear search. Names are not checked for being unique, so the element added first wins.
    return findOwned<T>([&](const T& element) { return element->getName() == name; });
  }

 private:
  static NamedElementImpl* keep(NamedElementImpl* constructed);

  std::u16string m_name;
  // Empty for an element at the top of the tree. Changed together with the owner's `m_owned`, and
  // only by `setOwner`.
  NamedElement m_owner;
  // The order is that of adding. Giving an element the owner it already has moves it to the end.
  std::vector<NamedElement> m_owned;
};

// A package owns its types and its subpackages in one list, which `getTypes` and `getSubPackages`
// tell apart by the kind of the element.
class FUNDIX_EXPORT PackageImpl final : public NamedElementImpl {
 public:
  using NamedElementImpl::NamedElementImpl;

  const std::u16string& getUri() const noexcept { return m_uri; }
  // Does not touch the registry: a package registered earlier stays under the URI it had then.
  void setUri(std::u16string uri) { change(m_uri, std::move(uri)); }
  const std::vector<std::u16string>& getImportedPackageURIs() const noexcept { return m_imports; }
  /// For use inside a transaction, which then undoes what is done to the list.
  std::vector<std::u16string>& getImportedPackageURIsMutable();

  // Empty for a package that has no parent.
  Package getParentPackage() const noexcept { return owner().as<Package>(); }
  void setParentPackage(const Package& parent) { setOwner(parent); }
  std::vector<Package> getSubPackages() const { return owned<Package>(); }
  std::vector<Type> getTypes() const;

 private:
  std::u16string m_uri;
  std::vector<std::u16string> m_imports;
};

// What primitive types, enums, data types and classes share: a kind fixed at construction, a
// supertype link, naming, and the factories that the registry fills in.
class FUNDIX_EXPORT TypeImpl : public NamedElementImpl {
 public:
  bool isClass() const noexcept { return m_kind == Kind::Class; }
  bool isEnum() const noexcept { return m_kind == Kind::Enum; }
  bool isDataType() const noexcept { return m_kind == Kind::DataType; }
  bool isPrimitive() const noexcept { return m_kind == Kind::Primitive; }

  /// Whether this is `type`, or a class that derives from it.
  bool conformsTo(const Type& type) const noexcept {
    // Follows raw pointers, so a destroyed supertype still counts. The walk ends before null is
    // compared, hence an empty `type` answers false. It ends at all only because `setSuperclass`
    // refuses cycles.
    for (const TypeImpl* level = this; level; level = level->m_supertype.get()) {
      if (level == type.get()) return true;
    }
    return false;
  }

  /// The dotted name if one was given, which holds before the type has a package.
  std::u16string getQualifiedName() const override;
  const std::string& getDottedName() const noexcept { return m_dottedName; }
  // Changes the element only. Finding the type under this name takes a call of
  // `MetaRegistry::registerTypeNames`.
  void setDottedName(std::string name) { change(m_dottedName, std::move(name)); }

  Package getOwningPackage() const noexcept { return owner().as<Package>(); }
  void setOwningPackage(const Package& package) { setOwner(package); }
  bool isHobjHidden() const noexcept { return m_hidden; }
  void setIsHobjHidden(bool hidden) { change(m_hidden, hidden); }

  /// As registered with `MetaRegistry::registerType`, or null.
  CollectionFactory getCollectionFactory() const noexcept { return m_collectionFactory; }
  BuilderFactory getBuilderFactory() const noexcept { return m_builderFactory; }

 protected:
  enum class Kind : std::uint8_t { Primitive, Enum, DataType, Class };

  TypeImpl(const Model& model, const Uuid& uuid, Kind kind)
      : NamedElementImpl(model, uuid), m_kind(kind) {}

  // Typed as `Type` so that `conformsTo` works for every kind, though only
  // `ClassImpl::setSuperclass` fills it in. For the other kinds it stays empty.
  Type m_supertype;

 private:
  // Lets `registerType` write the two factories directly. They bypass `change`, so they can be set
  // while the model is frozen and no rollback restores them.
  friend class MetaRegistry;

  Kind m_kind;
  bool m_hidden = false;
  std::string m_dottedName;
  // Atomic because the registry writes it under its mutex while the getters read it without. The
  // two factories are separate atomics, so a reader may see one replaced before the other.
  std::atomic<CollectionFactory> m_collectionFactory = nullptr;
  std::atomic<BuilderFactory> m_builderFactory = nullptr;
};

class FUNDIX_EXPORT PrimitiveTypeImpl final : public TypeImpl {
 public:
  PrimitiveTypeImpl(const Model& model, const Uuid& uuid)
      : TypeImpl(model, uuid, Kind::Primitive) {}
};

// An enum owns its literals. Neither their names nor their values are checked for duplicates, and
// a lookup answers the first match.
class FUNDIX_EXPORT EnumImpl final : public TypeImpl {
 public:
  EnumImpl(const Model& model, const Uuid& uuid) : TypeImpl(model, uuid, Kind::Enum) {}

  const PrimitiveType& getUnderlyingType() const noexcept { return m_underlyingType; }
  // The values of the literals are not checked against this type.
  void setUnderlyingType(const PrimitiveType& type) { change(m_underlyingType, type); }

  std::vector<EnumLiteral> getLiterals() const;
  /// Each answers an empty handle when no literal matches.
  EnumLiteral getLiteralByName(std::u16string_view name) const;
  EnumLiteral getLiteralByPublicId(std::u16string_view publicId) const;
  EnumLiteral getLiteralByValue(std::int64_t value) const;

 private:
  PrimitiveType m_underlyingType;
};

// A literal answers two lookups by text, one by its name and one by its public identifier, which
// may differ.
class FUNDIX_EXPORT EnumLiteralImpl final : public NamedElementImpl {
 public:
  using NamedElementImpl::NamedElementImpl;

  std::int32_t getValue() const noexcept { return m_value; }
  void setValue(std::int32_t value) { change(m_value, value); }
  /// The name, unless another identifier was given, be it the empty one.
  const std::u16string& getPublicId() const noexcept {
    // A reference either way. While no identifier is set it refers to the name, so a change of the
    // name shows here too.
    return m_publicId ? *m_publicId : getName();
  }
  // Once set, the identifier can be replaced but not withdrawn, except by a rollback.
  void setPublicId(std::u16string id) { change(m_publicId, std::move(id)); }

  Enum getParentEnum() const noexcept { return owner().as<Enum>(); }
  void setParentEnum(const Enum& parent) { setOwner(parent); }

 private:
  std::int32_t m_value = 0;
  zqboost::optional<std::u16string> m_publicId;
};

// Adds properties and operations to a type. Lookups of properties climb the supertypes, whereas
// `getOwnOperations` stops at the type itself.
class FUNDIX_EXPORT StructuredTypeImpl : public TypeImpl {
 public:
  std::vector<Property> getOwnProperties() const;
  /// The inherited properties first.
  std::vector<Property> getAllProperties() const;
  /// An own or inherited property, or an empty handle.
  Property getProperty(std::u16string_view name) const;
  bool hasProperty(const Property& property) const noexcept;
  [[noreturn]] void raiseNoSuchProperty(const Property& property) const;

  std::vector<Operation> getOwnOperations() const;

 protected:
  using TypeImpl::TypeImpl;
};

// Has no way to set a supertype, so all its properties are its own.
class FUNDIX_EXPORT DataTypeImpl final : public StructuredTypeImpl {
 public:
  DataTypeImpl(const Model& model, const Uuid& uuid)
      : StructuredTypeImpl(model, uuid, Kind::DataType) {}
};

class FUNDIX_EXPORT ClassImpl final : public StructuredTypeImpl {
 public:
  ClassImpl(const Model& model, const Uuid& uuid) : StructuredTypeImpl(model, uuid, Kind::Class) {}

  bool isAbstract() const noexcept { return m_abstract; }
  // Only a flag: `instantiateBuilder` does not consult it and goes by the builder factory instead.
  void setIsAbstract(bool abstract) { change(m_abstract, abstract); }
  // The static cast holds because `setSuperclass` accepts nothing but a `Class`. An empty
  // supertype gives an empty handle.
  Class getSuperclass() const noexcept { return Class(static_cast<ClassImpl*>(m_supertype.get())); }
  /// Raises `InvalidValue` if that would close a cycle.
  void setSuperclass(const Class& superclass);

  /// Raises `InvalidValue` if the class has no builder factory, as an abstract one has not.
  std::unique_ptr<ModelElement::Builder> instantiateBuilder(const Model& model) const;

 private:
  bool m_abstract = false;
};

// The common part of properties and operations: an owning type, a value type and the bounds on the
// number of values.
class FUNDIX_EXPORT TypedElementImpl : public NamedElementImpl {
 public:
  // The largest value, so `isMany` holds for it with no special case.
  static constexpr std::uint32_t kUnbounded = std::numeric_limits<std::uint32_t>::max();

  using NamedElementImpl::NamedElementImpl;

  StructuredType getOwningType() const noexcept { return owner().as<StructuredType>(); }
  void setOwningType(const StructuredType& type) { setOwner(type); }
  const Type& getType() const noexcept { return m_type; }
  void setType(const Type& type) { change(m_type, type); }

  std::uint32_t getLower() const noexcept { return m_lower; }
  // The bounds are set one at a time and not compared, so keeping the lower one within the upper
  // one is up to the caller.
  void setLower(std::uint32_t lower) { change(m_lower, lower); }
  std::uint32_t getUpper() const noexcept { return m_upper; }
  void setUpper(std::uint32_t upper) { change(m_upper, upper); }
  // Decided by the upper bound alone: 0 to 1 is not many, 0 to 2 is.
  bool isMany() const noexcept { return m_upper > 1; }
  bool isOrdered() const noexcept { return m_ordered; }
  void setIsOrdered(bool ordered) { change(m_ordered, ordered); }

 private:
  Type m_type;
  std::uint32_t m_lower = 0;
  std::uint32_t m_upper = 1;
  bool m_ordered = false;
};

// Describes one property for the code that stores and converts its values. The setters are
// independent of each other, apart from `setMultiplicity` and `setDefaultValue`, which change
// several fields as one step.
class FUNDIX_EXPORT PropertyImpl final : public TypedElementImpl {
 public:
  using TypedElementImpl::TypedElementImpl;

  /// Counted from 1 along the inheritance chain; 0 for a derived property or a data type's field.
  std::uint32_t getIndex() const noexcept { return m_index; }
  void setIndex(std::uint32_t index) { change(m_index, index); }
  ValueFlags getMultiplicity() const noexcept { return m_multiplicity; }
  /// Sets the bounds too.
  void setMultiplicity(ValueFlags multiplicity);

  bool isComposite() const noexcept { return m_composite; }
  void setIsComposite(bool composite) { change(m_composite, composite); }
  bool isDerived() const noexcept { return m_derived; }
  void setIsDerived(bool derived) { change(m_derived, derived); }
  bool isUnique() const noexcept { return m_unique; }
  void setIsUnique(bool unique) { change(m_unique, unique); }
  bool isTransient() const noexcept { return m_transient; }
  void setIsTransient(bool transient) { change(m_transient, transient); }
  bool isHobjHidden() const noexcept { return m_hidden; }
  void setIsHobjHidden(bool hidden) { change(m_hidden, hidden); }
  /// Whether the target of the reference must be in the owner's model.
  bool refusesCrossModel() const noexcept { return m_refusesCrossModel; }
  void setRefusesCrossModel(bool refuses) { change(m_refusesCrossModel, refuses); }

  /// Whether `setDefaultValue` was called at all, be it with an empty optional.
  bool isDefaultValueSet() const noexcept { return m_defaultValueSet; }
  // Empty both when no default was set and when an empty one was. `isDefaultValueSet` tells the
  // two apart.
  const zqboost::optional<std::u16string>& getDefaultValue() const noexcept { return m_default; }
  void setDefaultValue(zqboost::optional<std::u16string> text);

  const Property& getOpposite() const noexcept { return m_opposite; }
  // Sets this end only. The other property needs a call of its own to point back.
  void setOpposite(const Property& opposite) { change(m_opposite, opposite); }
  /// The property of the element type that keys a map.
  const Property& getQualifiedBy() const noexcept { return m_key; }
  void setQualifiedBy(const Property& key) { change(m_key, key); }
  bool isQualificationUnique() const noexcept { return m_keyUnique; }
  void setIsQualificationUnique(bool unique) { change(m_keyUnique, unique); }

 private:
  bool m_composite = false;
  bool m_derived = false;
  bool m_unique = false;
  bool m_transient = false;
  bool m_hidden = false;
  bool m_refusesCrossModel = false;
  bool m_keyUnique = false;
  bool m_defaultValueSet = false;
  std::uint32_t m_index = 0;
  // Agrees with the initial bounds of 0 and 1 in `TypedElementImpl`. Calling `setLower` or
  // `setUpper` directly leaves it unchanged.
  ValueFlags m_multiplicity = ValueFlags::Optional;
  Property m_opposite;
  Property m_key;
  zqboost::optional<std::u16string> m_default;
};

// An operation has the type and bounds of a typed element, and adds four independent flags that
// start out false.
class FUNDIX_EXPORT OperationImpl final : public TypedElementImpl {
 public:
  using TypedElementImpl::TypedElementImpl;

  bool isAbstract() const noexcept { return m_abstract; }
  void setIsAbstract(bool abstract) { change(m_abstract, abstract); }
  bool isStatic() const noexcept { return m_static; }
  void setIsStatic(bool isStatic) { change(m_static, isStatic); }
  bool isPublic() const noexcept { return m_public; }
  void setIsPublic(bool isPublic) { change(m_public, isPublic); }
  bool isEvent() const noexcept { return m_event; }
  void setIsEvent(bool event) { change(m_event, event); }

 private:
  bool m_abstract = false;
  bool m_static = false;
  bool m_public = false;
  bool m_event = false;
};

}  // namespace kd::zero::meta

namespace kd::zero::internal {

// Tests the pointer first, since `->` raises on an empty handle and this function is `noexcept`. A
// destroyed type still answers by its kind.
inline bool isEnumType(const meta::Type& type) noexcept { return type.get() && type->isEnum(); }

}  // namespace kd::zero::internal
