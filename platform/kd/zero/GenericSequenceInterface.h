// How code that does not know a sequence's element class addresses it by index.
#pragma once

#include "kd/zero/GenericCollectionInterface.h"

namespace kd::zero {

/// Indexes count proxies too. One that is out of range throws `std::out_of_range`, after the tests
/// of the element and before any change.
class FUNDIX_EXPORT GenericSequenceInterface : public GenericCollectionInterface {
 public:
  bool isSequenceInterface() const final { return true; }

  /// Resolves a proxy at `index`, if it can.
  virtual ModelElement genericAt(unsigned long index) const = 0;
  virtual void genericInsert(const ModelElement& element, unsigned long index) = 0;
  virtual void genericReplace(const ModelElement& element, unsigned long index) = 0;
  virtual void genericRemoveAt(unsigned long index) = 0;
  /// The first index that holds `element` as stored, or -1.
  virtual int genericIndexOf(const ModelElement& element) const = 0;
};

}  // namespace kd::zero
