// How code that does not know a collection's element class reads and changes it.
#pragma once

#include <vector>

#include "kd/zero/ModelElement.h"

namespace kd::zero {

/// An empty or dead element is ignored. One of the wrong class raises `CannotAddIncompatibleTypes`
/// in a change, and is not found by a query.
class FUNDIX_EXPORT GenericCollectionInterface {
 public:
  virtual ~GenericCollectionInterface() = default;

  virtual unsigned long genericSize() const = 0;
  virtual void genericAdd(const ModelElement& element) = 0;
  /// Only a sequence heeds the position.
  virtual void genericEnsureAt(const ModelElement& element, unsigned long /*position*/) {
    genericAdd(element);
  }
  virtual void genericRemove(const ModelElement& element) = 0;
  virtual void genericClear() = 0;
  virtual void genericBasicClear() = 0;
  virtual bool genericContains(const ModelElement& element) const = 0;

  virtual bool isSequenceInterface() const { return false; }
  virtual bool isMapInterface() const { return false; }
  virtual bool isMultimapInterface() const { return false; }
};

}  // namespace kd::zero
