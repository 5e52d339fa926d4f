// The collection factories that a metamodel registers for its types. Each makes an empty sequence
// for an ordered property and an empty set for any other. The caller owns the collection, which has
// no opposite and keeps its owner in memory.
#pragma once

#include "vevidiri/collections/PrimitiveSequence.h"
#include "vevidiri/collections/PrimitiveSet.h"

namespace kd::zero {

/// An `ElementSequenceCore` or an `ElementSetCore`, so that no class pays for a typed face.
FUNDIX_EXPORT AbstractOwnedCollection* createElementCollection(const meta::Class& elementClass,
                                                               const ModelElement& owner,
                                                               const meta::Property& property);

template <class T>
AbstractOwnedCollection* elementCollectionFactory(const ModelElement& owner,
                                                  const meta::Property& property) {
  return createElementCollection(T::metaClass(), owner, property);
}

/// For a value type or an enumeration.
template <class T>
AbstractOwnedCollection* valueCollectionFactory(const ModelElement& owner,
                                                const meta::Property& property) {
  AbstractOwnedCollection* collection = nullptr;
  if (property->isOrdered()) {
    collection = new PrimitiveSequence<T>({}, owner.get(), property.get());
  } else {
    collection = new PrimitiveSet<T>(owner.get(), property.get());
  }
  collection->retainOwner();
  return collection;
}

}  // namespace kd::zero
