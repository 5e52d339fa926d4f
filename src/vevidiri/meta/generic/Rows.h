// The constant tables from which a metamodel is built: one row for each of its elements.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "fundix/Text.h"
#include "kd/zero/meta/PropertySerializerRegistry.h"
#include "vevidiri/meta/generic/Slots.h"

namespace kd::zero::meta {

/// A type of this metamodel by its slot, or any other by its registered name.
using TypeReference = std::variant<std::monostate, Slot, std::u16string_view>;

struct PropertyRow {
  PropertySlot slot;
  std::u16string_view name;
  std::string_view uuid;
  TypeReference type;
  ValueFlags multiplicity = ValueFlags::Single;
  std::int32_t index = 0;  ///< 0 for none.
  bool containment = false;
  bool hidden = false;
  bool derived = false;
  bool ordered = false;
  bool unique = false;
  bool transient = false;
  bool sameModel = false;
  /// Absent: nothing is registered. Null: an empty optional is. Otherwise the text.
  std::optional<const char16_t*> defaultValue = {};
  std::optional<PropertySlot> opposite = {};
  std::optional<PropertySlot> key = {};
};

struct OperationRow {
  OperationSlot slot;
  std::u16string_view name;
  std::string_view uuid;
  TypeReference type;
};

/// A class or a data type.
struct TypeRow {
  std::variant<ClassSlot, DataTypeSlot> slot;
  std::u16string_view name;
  std::string_view uuid;
  TypeReference superclass = {};  ///< Absent below the root class.
  bool abstract = false;
  bool hidden = false;
  std::span<const PropertyRow> properties = {};
  std::span<const OperationRow> operations = {};
  CollectionFactory collectionFactory = nullptr;
  BuilderFactory builderFactory = nullptr;
  std::unique_ptr<DatatypeSerializer> (*makeSerializer)() = nullptr;
};

template <class Serializer>
std::unique_ptr<DatatypeSerializer> makeSerializer() {
  return std::make_unique<Serializer>();
}

struct LookupRow {
  PrimitiveSlot slot;
  std::u16string_view primitiveType;
};

struct LiteralRow {
  LiteralSlot slot;
  std::u16string_view name;
  std::int32_t value;
  std::string_view uuid;
};

struct EnumRow {
  EnumSlot slot;
  std::u16string_view name;
  std::string_view uuid;
  std::span<const LiteralRow> literals;
  CollectionFactory collectionFactory = nullptr;
  void (*registerSerializers)(PropertySerializerRegistry&, const Enum&) = nullptr;
};

struct PackageRow {
  PackageSlot slot;
  PackageSlot parent;
  std::u16string_view name;
  std::string_view dottedName;
  std::u16string_view uri;
  std::span<const TypeRow> types = {};
  std::span<const LookupRow> lookups = {};
  std::span<const EnumRow> enumerations = {};
};

inline std::string dottedNameIn(const PackageRow& package, std::u16string_view typeName) {
  return std::string(package.dottedName) + '.' + fz::i18n::ustring_to_utf8(typeName);
}

struct RootRow {
  std::string_view uuid;
  std::u16string_view uri;
  std::span<const std::u16string_view> imports = {};
};

}  // namespace kd::zero::meta
