// Places in a metamodel's handle table. The type of a place tells what kind of handle it holds.
#pragma once

#include <cstdint>
#include <variant>

#include "kd/zero/meta/Elements.h"

namespace kd::zero::meta {

using Slot = std::uint16_t;

enum PackageSlot : Slot {};
enum ClassSlot : Slot {};
enum DataTypeSlot : Slot {};
enum EnumSlot : Slot {};
enum LiteralSlot : Slot {};
enum PropertySlot : Slot {};
enum OperationSlot : Slot {};
enum PrimitiveSlot : Slot {};

// Only declared, for their return types.
Package handleIn(PackageSlot);
Class handleIn(ClassSlot);
DataType handleIn(DataTypeSlot);
Enum handleIn(EnumSlot);
EnumLiteral handleIn(LiteralSlot);
Property handleIn(PropertySlot);
Operation handleIn(OperationSlot);
PrimitiveType handleIn(PrimitiveSlot);

template <class TypedSlot>
using HandleIn = decltype(handleIn(TypedSlot()));

/// A slot that is not filled holds an empty `NamedElement`.
using SlotContent = std::variant<NamedElement, Package, Class, DataType, Enum, EnumLiteral,
                                 Property, Operation, PrimitiveType>;

inline NamedElement elementIn(const SlotContent& content) {
  return std::visit([](NamedElement element) { return element; }, content);
}

}  // namespace kd::zero::meta
