// How code that does not know a primitive collection's value type addresses it by index or by key.
// A boxed argument of the wrong type raises `CannotCastIncompatibleTypes`.
#pragma once

#include <cstddef>
#include <vector>

#include "kd/zero/Value.h"

namespace kd::zero {

/// The collection's `getKind` tells which of the two interfaces below this is.
class FUNDIX_EXPORT GenericPrimitiveInterface {
 public:
  virtual ~GenericPrimitiveInterface() = default;
};

/// An index that is out of range throws `std::out_of_range` before any change.
class FUNDIX_EXPORT GenericPrimitiveSequenceInterface : public GenericPrimitiveInterface {
 public:
  virtual Value genericAt(std::size_t index) const = 0;
  virtual void genericInsert(const Value& value, std::size_t index) = 0;
  virtual void genericReplace(const Value& value, std::size_t index) = 0;
  virtual void genericRemoveAt(std::size_t index) = 0;
  /// The index of the first equal value, or -1.
  virtual int genericIndexOf(const Value& value) const = 0;
};

class FUNDIX_EXPORT GenericPrimitiveAssociativeInterface : public GenericPrimitiveInterface {
 public:
  /// The one value under `key`, or none.
  virtual std::vector<Value> genericGet(const Value& key) const = 0;
  /// In ascending order.
  virtual std::vector<Value> genericKeys() const = 0;
  virtual meta::Type getQualifierType() const = 0;
};

}  // namespace kd::zero
