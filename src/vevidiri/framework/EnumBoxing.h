// The boxing of an enumeration: its number, widened to 64 bits, under the enumeration's type.
#pragma once

#include "vevidiri/framework/ContainerBoxing.h"

namespace kd::zero {

/// An enumeration of a metamodel has a function `metaTypeOf` beside it.
template <class E>
concept ModelEnumeration = std::is_enum_v<E> && requires(E value) {
  metaTypeOf(value);
};

template <ModelEnumeration E>
const meta::Enum& enumTypeOf() {
  return metaTypeOf(E());
}

template <ModelEnumeration E>
struct ValueTraits<E> : PlainValueTraits<E, &enumTypeOf<E>> {
  static E read(const Value& value) {
    const auto* const number = value.payload<unsigned long>();
    return number ? static_cast<E>(*number) : E();
  }
  static Value box(const meta::Type& type, E value) {
    return Value::ofEnum(type, static_cast<std::int64_t>(value));
  }
};

}  // namespace kd::zero
