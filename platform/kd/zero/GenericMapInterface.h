// How code that knows neither a map's element class nor its key type addresses it by key.
#pragma once

#include <vector>

#include "kd/zero/GenericCollectionInterface.h"
#include "kd/zero/Value.h"

namespace kd::zero {

class FUNDIX_EXPORT GenericMapInterface : public GenericCollectionInterface {
 public:
  bool isMapInterface() const final { return true; }

  /// Empty for an absent key. Raises `CannotCastIncompatibleTypes` for a key of another type.
  virtual ModelElement genericGet(const Value& key) const = 0;
  virtual meta::Type getQualifierType() const = 0;
  /// In ascending order.
  virtual std::vector<Value> genericKeys() const = 0;
};

}  // namespace kd::zero
