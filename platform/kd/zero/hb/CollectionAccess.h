// One vocabulary over collections of elements and collections of values, for their host classes.
#pragma once

#include <algorithm>
#include <vector>

#include "kd/zero/GenericMapInterface.h"
#include "kd/zero/GenericSequenceInterface.h"
#include "kd/zero/ReferenceCollection.h"
#include "kd/zero/hb/HostObjects.h"
#include "kd/zero/hb/MetaMarshalerRegistry.h"

namespace kd::zero::hb {

// Access to a collection of elements. It has the same member names as PrimitiveAccess, so that
// CollectionClass can be instantiated with either. It only refers to the collection and is made
// anew for each call.
struct ElementAccess {
  using Collection = ReferenceCollection;

  GenericCollectionInterface& generic() const { return *collection.getGenericInterface(); }
  // The cast is unchecked, here and in map(): call them only for a collection of that kind. The
  // host class chosen in announceCollection sees to that.
  auto& sequence() const { return static_cast<GenericSequenceInterface&>(generic()); }
  auto& map() const { return static_cast<GenericMapInterface&>(generic()); }

  std::size_t size() const { return generic().genericSize(); }
  void clear() const { generic().genericClear(); }
  void add(const qxArray& array) const {
    // The whole array is converted before the first element is added.
    for (const ModelElement& element : entriesOf(array)) collection.genericAdd(element);
  }

  bool contains(const qxArray& array) const {
    // The element is taken as a plain ModelElement, without the collection type that entriesOf
    // passes on.
    return generic().genericContains(extractElement<ModelElement>(array));
  }
  std::vector<ModelElement> entriesOf(const qxArray& array) const {
    return requireElements(array, collection.getCollectionType());
  }
  qxArray toHost(const ModelElement& element) const {
    return announceElement(element, collection.getCollectionType());
  }
  qxArray toArray() const {
    // This must come before the values are read, or proxies that could be resolved would still be
    // listed as proxies.
    collection.resolveAll();
    return announceElements(collection.getAllValuesAndProxies(), collection.getCollectionType());
  }

  Collection& collection;
};

// Access to a collection of values. Entries cross in both directions through the marshaler of the
// collection's type.
struct PrimitiveAccess {
  using Collection = AbstractPrimitiveCollection;

  GenericPrimitiveInterface& generic() const { return *collection.getGenericInterface(); }
  auto& sequence() const { return static_cast<GenericPrimitiveSequenceInterface&>(generic()); }
  auto& map() const { return static_cast<GenericPrimitiveAssociativeInterface&>(generic()); }
  auto marshaler() const { return marshalerOf(collection.getCollectionType()); }

  std::size_t size() const { return collection.size(); }
  void clear() const { collection.clear(); }
  void add(const qxArray& array) const { collection.genericAddAll(entriesOf(array)); }

  bool contains(const qxArray& array) const {
    const std::vector<Value> all = collection.getAllValues();
    // A linear search over a copy of all values. Value::operator== also compares kind and type, so
    // the marshaler has to box the input just as the collection boxes its values.
    return std::find(all.begin(), all.end(), marshaler()->fromQxArrayTyped(array)) != all.end();
  }
  std::vector<Value> entriesOf(const qxArray& array) const {
    return marshaler()->toValueVector(array);
  }
  qxArray toHost(const Value& value) const { return marshaler()->toQxArrayTyped(value); }
  // Lets a generic call that yields several values use the same name as one that yields a single
  // value.
  qxArray toHost(const std::vector<Value>& values) const {
    return marshaler()->fromValueVector(values);
  }
  qxArray toArray() const { return marshaler()->fromCollection(collection); }

  Collection& collection;
};

}  // namespace kd::zero::hb
