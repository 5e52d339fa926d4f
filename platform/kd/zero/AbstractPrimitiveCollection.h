// The base of every collection of primitives, value types or enumeration values.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "kd/zero/AbstractOwnedCollection.h"
#include "kd/zero/GenericPrimitiveInterface.h"

namespace kd::zero {

class FUNDIX_EXPORT AbstractPrimitiveCollection : public AbstractOwnedCollection {
 public:
  enum Kind { SET = 0, SEQUENCE = 1, MAP = 2 };

  virtual void clear() = 0;
  virtual std::size_t size() const = 0;
  /// In the collection's order; none if the registry does not know the value type.
  virtual std::vector<Value> getAllValues() const = 0;
  virtual void genericAdd(const Value& value) = 0;
  /// Adds each in turn. The caller holds a transaction around it.
  virtual void genericAddAll(const std::vector<Value>& values) {
    for (const Value& value : values) genericAdd(value);
  }
  virtual void genericRemove(const Value& value) = 0;
  /// Null for a set.
  virtual GenericPrimitiveInterface* getGenericInterface() const { return nullptr; }
  virtual Kind getKind() const = 0;

  /// An empty collection of the same class and property, without an owner.
  virtual std::unique_ptr<AbstractPrimitiveCollection> createDetached() const = 0;

 protected:
  using AbstractOwnedCollection::AbstractOwnedCollection;
};

/// Reads a view of an element's values. It is not a way to box one.
template <>
struct ValueTraits<AbstractPrimitiveCollection&> {
  static bool accepts(const ValueMeta& meta) {
    return meta.managed && meta.kind > ValueFlags::Single && meta.type.get() &&
           !meta.type->isClass();
  }
  static AbstractPrimitiveCollection& read(const Value& value) {
    if (!value.getCollection()) value.raiseIncompatible();
    return static_cast<AbstractPrimitiveCollection&>(*value.getCollection());
  }
};

}  // namespace kd::zero
