// Takes the boxed values of one data type apart and puts them together, field by field.
#pragma once

#include <vector>

#include "kd/zero/Value.h"

namespace kd::zero::meta {

/// A value of another type raises `CannotCastIncompatibleTypes`, and a property that is no field of
/// the type `NoSuchProperty`.
class FUNDIX_EXPORT DatatypeSerializer {
 public:
  virtual ~DatatypeSerializer();

  /// Unless overridden: nothing, whatever the value holds.
  virtual zqboost::optional<Value> fromOptionalValue(const Value& value) const;
  /// Unless overridden: a copy.
  virtual Value toOptionalValue(const Value& value) const;

  virtual Value getPropertyValue(const Value& value, const Property& field) const = 0;
  /// A copy of `value` with one field changed.
  virtual Value setPropertyValue(const Value& value, const Property& field,
                                 const Value& fieldValue) const = 0;
  virtual Value createEmptyOptionalValue() const = 0;
  virtual Value createDefaultValue() const = 0;

  /// As those of `PropertySerializer`.
  virtual Value combineAsUnmanagedSequenceValue(const Type& type,
                                                const std::vector<Value>& values) const = 0;
  virtual Value combineAsUnmanagedSetValue(const Type& type,
                                           const std::vector<Value>& values) const = 0;
};

}  // namespace kd::zero::meta
