// What a value type gets from its list of fields: equality, order, hash and boxing.
#pragma once

#include <tuple>

#include "kd/zero/ReflectiveDataType.h"
#include "vevidiri/framework/ContainerBoxing.h"

namespace kd::zero {

template <class T, class Member>
struct Field {
  constexpr Field(Member T::*where, const meta::Property& (*what)())
      : member(where), property(what) {}

  Member T::*member;
  const meta::Property& (*property)();
};

/// The base of a value type `T`, which has:
///   static const meta::DataType& metaType();
///   static constexpr auto fields();  // A tuple of `Field`s, in the order of comparison.
template <class T>
class FUNDIX_EXPORT FieldwiseValue {
 public:
  /// -1, 0 or 1, by the first field that differs. An unset optional comes before a set one.
  int compareWith(const T& other) const {
    int order = 0;
    anyField([&](const auto& field) {
      const auto& mine = self().*field.member;
      const auto& theirs = other.*field.member;
      order = mine < theirs ? -1 : theirs < mine ? 1 : 0;
      return order != 0;
    });
    return order;
  }

  std::size_t hash() const {
    HashFold fold;
    std::apply([&](const auto&... field) { (fold.add(self().*field.member), ...); }, T::fields());
    return fold.hash();
  }

  friend bool operator==(const T& left, const T& right) {
    return !anyField([&](const auto& field) { return left.*field.member != right.*field.member; });
  }
  friend bool operator<(const T& left, const T& right) { return left.compareWith(right) < 0; }

  /// Visits the fields in order until `visit` returns true.
  static bool anyField(const auto& visit) {
    return std::apply([&](const auto&... field) { return (visit(field) || ...); }, T::fields());
  }

 protected:
  template <class Member>
  T& assign(Member& member, const Member& value) {
    member = value;
    return static_cast<T&>(*this);
  }

 private:
  const T& self() const noexcept { return static_cast<const T&>(*this); }
};

/// The further base of a value type that declares operations, for a subclass to implement.
class FUNDIX_EXPORT PolymorphicValue {
 public:
  PolymorphicValue() = default;
  PolymorphicValue(const PolymorphicValue&) = default;
  PolymorphicValue& operator=(const PolymorphicValue&) = default;
  virtual ~PolymorphicValue() = default;
};

template <class T>
concept DataTypeValue = std::derived_from<T, FieldwiseValue<T>>;

template <DataTypeValue T>
struct ValueTraits<T> : PlainValueTraits<T, &T::metaType> {
  using Plain = PlainValueTraits<T, &T::metaType>;

  static T read(const Value& value) {
    if (!value.getMeta().reflective) return Plain::read(value);
    const auto* const fields = value.payload<ReflectiveDataType>();
    if (!fields) return T();
    const zqboost::optional<Value> converted = fields->toNonReflectiveDataTypeValue();
    if (!converted) value.raiseIncompatible();
    return converted->getValue<T>();
  }
};

}  // namespace kd::zero

template <kd::zero::DataTypeValue T>
struct std::hash<T> {
  std::size_t operator()(const T& value) const { return value.hash(); }
};
