// Writes the values of one type as text, reads them back, and makes the boxed values of that type.
#pragma once

#include <string>
#include <vector>

#include "kd/zero/Value.h"

namespace kd::zero::meta {

class FUNDIX_EXPORT PropertySerializer {
 public:
  virtual ~PropertySerializer();

  /// Unless overridden: no text, whatever the value holds.
  virtual zqboost::optional<std::u16string> serializeOptionalValue(const Value& value) const;
  /// Unless overridden: a copy.
  virtual Value toOptionalValue(const Value& value) const;

  virtual std::u16string serializeValue(const Value& value) const = 0;
  virtual Value parseValue(const std::u16string& text, const Type& type) const = 0;
  virtual Value parseOptionalValue(const std::u16string& text, const Type& type) const = 0;
  virtual Value createEmptyOptionalValue(const Type& type) const = 0;
  virtual Value createDefaultValue(const Type& type) const = 0;
  /// Frees what a value of this serializer holds apart from its payload. Unless overridden:
  /// nothing.
  virtual void releaseValue(Value&& value, const Type& type) const;

  /// One value that holds a `std::vector` of the single values.
  virtual Value combineAsUnmanagedSequenceValue(const Type& type,
                                                const std::vector<Value>& values) const = 0;
  /// One value that holds a `std::set` of the single values.
  virtual Value combineAsUnmanagedSetValue(const Type& type,
                                           const std::vector<Value>& values) const = 0;
};

}  // namespace kd::zero::meta
