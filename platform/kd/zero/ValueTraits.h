// The boxing of the standard primitive types, of optionals and of elements.
#pragma once

#include "kd/zero/Value.h"

namespace kd::zero {

/// A `T` that is its own payload, and whose metamodel type is `typeOf()`.
template <class T, auto typeOf>
struct PlainValueTraits {
  static meta::Type type() { return typeOf(); }
  static bool accepts(const ValueMeta& meta) {
    return meta.kind == ValueFlags::Single && meta.type == type();
  }
  static T read(const Value& value) {
    const T* const payload = value.payload<T>();
    return payload ? *payload : T();
  }
  static Value box(const meta::Type& type, const T& value) {
    return Value::withPayload({type, ValueFlags::Single}, value);
  }
};

/// An integer that can also be read from a value of any enumeration.
template <class T, auto typeOf>
struct IntegerValueTraits : PlainValueTraits<T, typeOf> {
  using Plain = PlainValueTraits<T, typeOf>;

  static bool accepts(const ValueMeta& meta) {
    return Plain::accepts(meta) ||
           (meta.kind == ValueFlags::Single && internal::isEnumType(meta.type));
  }
  static T read(const Value& value) {
    if (!internal::isEnumType(value.getType())) return Plain::read(value);
    return static_cast<T>(PlainValueTraits<unsigned long, typeOf>::read(value));
  }
  static Value box(const meta::Type& type, T value) {
    if (!internal::isEnumType(type)) return Plain::box(type, value);
    return Value::ofEnum(type, static_cast<std::int64_t>(value));
  }
};

// clang-format off
template <> struct ValueTraits<bool>
    : PlainValueTraits<bool, &meta::StandardTypes::booleanMeta> {};
template <> struct ValueTraits<std::u16string>
    : PlainValueTraits<std::u16string, &meta::StandardTypes::stringMeta> {};
template <> struct ValueTraits<double>
    : PlainValueTraits<double, &meta::StandardTypes::realMeta> {};
template <> struct ValueTraits<int>
    : PlainValueTraits<int, &meta::StandardTypes::integerMeta> {};
template <> struct ValueTraits<long>
    : IntegerValueTraits<long, &meta::StandardTypes::integer64Meta> {};
template <> struct ValueTraits<unsigned long>
    : IntegerValueTraits<unsigned long, &meta::StandardTypes::uinteger64Meta> {};
template <> struct ValueTraits<unsigned int>
    : IntegerValueTraits<unsigned int, &meta::StandardTypes::unlimitedNaturalMeta> {};
/// The box holds the pointer and does not own the array.
template <> struct ValueTraits<qxArray_tag*>
    : PlainValueTraits<qxArray_tag*, &meta::StandardTypes::qxArrayMeta> {};
// clang-format on

template <class T>
struct ValueTraits<zqboost::optional<T>> {
  static_assert(!ElementHandle<T>, "an element needs no optional: its handle may be empty");

  static meta::Type type() { return ValueTraits<T>::type(); }
  static bool accepts(const ValueMeta& meta) {
    return meta.kind <= ValueFlags::Single && meta.type == type();
  }
  static zqboost::optional<T> read(const Value& value) {
    if (value.getKind() == ValueFlags::None || !value.payload<std::byte>()) return {};
    return ValueTraits<T>::read(value);
  }
  static Value box(const meta::Type& type, const zqboost::optional<T>& value) {
    return value ? ValueTraits<T>::box(type, *value) : Value::none(type);
  }
};

/// Whether a value is an element of class `type`, or an empty value of such a class.
inline bool holdsElementOf(const ValueMeta& meta, const meta::Type& type) noexcept {
  return meta.kind <= ValueFlags::Single && meta.type.get() && meta.type->isClass() &&
         meta.type->conformsTo(type);
}

template <ElementHandle T>
struct ValueTraits<T> {
  static meta::Type type() { return T::metaClass(); }
  static bool accepts(const ValueMeta& meta) { return holdsElementOf(meta, type()); }
  static T read(const Value& value) { return uncheckedCast<T>(value.element()); }
  static Value box(const meta::Type& type, const T& element) {
    return Value::withElement(type, element);
  }
};

}  // namespace kd::zero
