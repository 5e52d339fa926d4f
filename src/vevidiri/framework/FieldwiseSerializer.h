// The datatype serializer of a value type `T`, from its list of fields.
#pragma once

#include "kd/zero/meta/DatatypeSerializer.h"
#include "vevidiri/framework/FieldwiseValue.h"

namespace kd::zero::meta {

// Every access to a field goes through `withMember`, which finds the field with the given property
// and hands its member pointer to a generic lambda. The lambda is compiled once per member type,
// so the right boxing or `unbox` overload is picked at compile time.
template <DataTypeValue T>
class FieldwiseSerializer : public DatatypeSerializer {
 public:
  Value getPropertyValue(const Value& value, const Property& field) const override {
    return doGetPropertyValue(value.getValue<T>(), field);
  }
  Value setPropertyValue(const Value& value, const Property& field,
                         const Value& fieldValue) const override {
    // The change is made to a copy that is boxed anew, so the value passed in keeps its old
    // contents.
    T copy = value.getValue<T>();
    doSetPropertyValue(copy, field, fieldValue);
    return Value::of(copy);
  }
  Value createEmptyOptionalValue() const override { return Value::none(T::metaType()); }
  Value createDefaultValue() const override { return Value::of(T()); }

  Value combineAsUnmanagedSequenceValue(const Type& type,
                                        const std::vector<Value>& values) const override {
    return combineValues<std::vector<T>>(type, values);
  }
  // A `std::set` is ordered by `<` of `T`, so values that compare equal in every field share one
  // place.
  Value combineAsUnmanagedSetValue(const Type& type,
                                   const std::vector<Value>& values) const override {
    return combineValues<std::set<T>>(type, values);
  }

  Value doGetPropertyValue(const T& value, const Property& field) const {
    Value boxed;
    withMember(field,
               [&](auto member) { boxed = Value::createPrimitiveValue(field, value.*member); });
    return boxed;
  }
  void doSetPropertyValue(T& value, const Property& field, const Value& fieldValue) const {
    withMember(field, [&](auto member) { unbox(fieldValue, value.*member); });
  }

 private:
  static void withMember(const Property& property, const auto& use) {
    // Returning true ends the visit, so `use` runs for one field at most, and `found` tells
    // whether it ran.
    const bool found = T::anyField([&](const auto& field) {
      if (field.property() != property) return false;
      use(field.member);
      return true;
    });
    // Without this, reading an unknown property would answer a default `Value` and writing one
    // would silently do nothing.
    if (!found) T::metaType()->raiseNoSuchProperty(property);
  }

  // Serves plain members; for an optional member the overload below is more specialized and wins.
  template <class Member>
  static void unbox(const Value& boxed, Member& member) {
    member = boxed.getValue<Member>();
  }
  /// Only an empty value unsets the field: a single one without payload sets it to zero.
  template <class Member>
  static void unbox(const Value& boxed, zqboost::optional<Member>& member) {
    if (boxed.getKind() == ValueFlags::None) {
      member = boxed.getValue<zqboost::optional<Member>>();
    } else {
      member = boxed.getValue<Member>();
    }
  }
};

}  // namespace kd::zero::meta
