// The description as a linked structure. `read` fills in what is written, `resolve` all that
// follows from it. Elements point at each other, so they live in lists and never move.
#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "description/Error.h"

namespace modelgen {

struct Model;
struct Package;
struct Type;

struct Element {
  Location location;
  std::string name;
  std::string doc;
  std::string uuid;        ///< Empty for packages and primitive types.
  std::string dottedName;  ///< The bare name for a primitive type.
  int slot = 0;            ///< Its place in the model's handle table.
};

/// A name as it is written, and what it resolves to. Both are empty if the key is absent.
template <class Target>
struct Link {
  std::string name;
  Location location;
  const Target* target = nullptr;

  bool written() const { return !name.empty(); }
  explicit operator bool() const { return target != nullptr; }
  const Target& operator*() const { return *target; }
  const Target* operator->() const { return target; }
};

enum class Multiplicity { Optional, Single, Sequence, Set, Map };

/// How a class holds a property. Elements may also have `containment` or an `opposite`.
enum class PropertyKind {
  Attribute,          ///< One primitive value, value type or enumeration literal.
  OptionalAttribute,  ///< The same, or none.
  HostArray,
  ValueList,
  ValueMap,
  Reference,    ///< One element that is not owned.
  Containment,  ///< One element that is owned.
  ElementSequence,
  ElementSet,
  ElementMap,
  View,  ///< Derived from `superset`.
};

/// Where the host's access to a collection departs from the rule.
enum class HostAccess { Usual, Assignable, ReadOnly };

struct Default {
  enum class State { Absent, Null, Text };
  State state = State::Absent;
  std::string text;
};

/// A property of a class or a field of a value type.
struct Property : Element {
  Link<Type> type;
  Multiplicity multiplicity = Multiplicity::Single;
  Default defaultValue;
  Link<Property> opposite;
  Link<Property> key;
  Link<Property> superset;
  HostAccess host = HostAccess::Usual;
  bool containment = false;
  bool sameModel = false;
  bool transient = false;
  bool hidden = false;
  bool unique = false;  ///< Once resolved, also true for single values and sets.

  const Type* owner = nullptr;
  PropertyKind kind = PropertyKind::Attribute;
  int index = 0;  ///< From 1 along the inheritance chain; 0 for views and fields.
  bool ordered = false;
  bool queryable = false;
  std::vector<const Property*> keyedMaps;  ///< The maps whose key this is, in slot order.

  bool isMany() const { return multiplicity > Multiplicity::Single; }
  bool isOptional() const { return multiplicity == Multiplicity::Optional; }
  bool isDerived() const { return superset.written(); }
};

struct Operation : Element {
  Link<Type> type;
  const Type* owner = nullptr;
};

struct Literal : Element {
  std::int32_t value = 0;
  const Type* owner = nullptr;
};

/// A class's own default for an inherited property.
struct Redefinition {
  Link<Property> property;
  std::string text;
};

enum class TypeKind { Primitive, Class, ValueType, Enumeration };

/// What the texts of a primitive type's values look like.
enum class Notation { Boolean, Text, Real, Int32, Int64, UInt32, UInt64, HostArray };

struct Type : Element {
  TypeKind kind = TypeKind::Class;
  const Package* package = nullptr;  ///< Null for a primitive type.
  std::list<Property> properties;    ///< Own properties or fields, as declared.

  // Classes
  Link<Type> superclass;  ///< Empty below the framework's root class.
  bool abstract = false;
  bool hidden = false;
  std::optional<int> fixedSlot;
  std::vector<Redefinition> redefinitions;
  std::vector<const Type*> subclasses;       ///< The direct ones, of any model.
  std::vector<const Property*> holdingMaps;  ///< The maps declared over exactly this type.
  int propertyCount = 0;                     ///< The highest index, inherited ones included.

  // Value types
  std::list<Operation> operations;

  // Enumerations
  std::list<Literal> literals;  ///< By value.

  // Primitive types
  Notation notation = Notation::Text;
  std::string cppName;
  bool takesSlot = false;  ///< Each package that uses it looks it up into a slot.

  bool isPrimitive() const { return kind == TypeKind::Primitive; }
  bool isClass() const { return kind == TypeKind::Class; }
  bool isValueType() const { return kind == TypeKind::ValueType; }
  bool isEnumeration() const { return kind == TypeKind::Enumeration; }
  bool isHostArray() const { return isPrimitive() && notation == Notation::HostArray; }
  bool isText() const { return isPrimitive() && notation == Notation::Text; }

  /// Whether this is `other` or extends it.
  bool conformsTo(const Type& other) const;
  /// The inherited properties, the topmost first, and then its own.
  std::vector<const Property*> allProperties() const;
};

struct PrimitiveLookup {
  const Type* type = nullptr;
  int slot = 0;
};

struct Package : Element {
  const Model* model = nullptr;
  const Package* parent = nullptr;  ///< Null below the model's root package.
  std::string uri;
  std::string folder;     ///< Empty if the package is only the parent of others.
  std::list<Type> types;  ///< In slot order: classes and value types, then enumerations.
  std::vector<PrimitiveLookup> lookups;

  /// Its types of one kind, by name.
  std::vector<const Type*> typesOf(TypeKind kind) const;
};

struct Model : Element {
  std::string uri;
  std::string directory;
  std::vector<Link<Model>> imports;
  std::list<Package> packages;  ///< By dotted name, with all parents.
  int slotCount = 0;
};

struct Description {
  std::list<Type> primitives;
  std::list<Model> models;  ///< Each after those that it imports.

  /// The packages of all models that hold types.
  std::vector<const Package*> packages() const;
  /// The types of one kind in all models.
  std::vector<const Type*> typesOf(TypeKind kind) const;
};

}  // namespace modelgen
