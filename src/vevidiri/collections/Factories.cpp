/*
 * Packs the owner, element class and property into the traits that both element cores take, picks
 * the core by the property's ordering, and has it retain its owner before handing it over.
 */
#include "vevidiri/collections/Factories.h"

#include "vevidiri/collections/ElementSequenceCore.h"
#include "vevidiri/collections/ElementSetCore.h"

namespace kd::zero {

AbstractOwnedCollection* createElementCollection(const meta::Class& elementClass,
                                                 const ModelElement& owner,
                                                 const meta::Property& property) {
  const TypedReferenceCollection::Traits traits = {
      .owner = owner.get(), .elementClass = elementClass, .property = property.get()};
  AbstractOwnedCollection* collection = nullptr;
  if (property->isOrdered()) {
    // Only the sequence is passed the uniqueness flag.
    collection = new ElementSequenceCore(traits, property->isUnique());
  } else {
    collection = new ElementSetCore(traits);
  }
  collection->retainOwner();
  return collection;
}

}  // namespace kd::zero
