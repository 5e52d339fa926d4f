/*
 * Handles a collection field through the base type that sequences, sets and maps share. `save`
 * puts a detached copy into a change record's cell, and `restore`, `isUnchanged` and `boxSaved`
 * later read that same cell, where an empty cell stands for a collection that held nothing. The
 * inverse hooks edit the stored collection directly with the basic operations.
 */
#include "vevidiri/members/ElementCollection.h"

#include "kd/zero/ModelImpl.h"

namespace vevidiri::members {
namespace {

/// Null where the collection held neither an entry nor a proxy.
using Saved = std::shared_ptr<ElementCollection::Collection>;

}  // namespace

void ElementCollection::prepareForAccess(Collection& collection) {
  const Owner& owner = *collection.getOwner();
  owner.checkNotProxy();
  // An ordered collection keeps its proxies here. The others keep theirs too while the resolution
  // counter is above zero or the owner has no model.
  if (collection.getCollectionProperty()->isOrdered()) return;
  if (owner.model() && owner.model()->resolutionCounter() <= 0) collection.resolveAll();
}

void ElementCollection::reserve(const Owner& owner, std::size_t count) const {
  if (property()->isOrdered()) {
    // The cast is unchecked, so the test for an ordered collection must come first.
    static_cast<kd::zero::ElementSequenceCore&>(stored(owner)).reserve(count);
  }
}

void ElementCollection::clearPending(Builder& builder) const { builder.pending(*this).reset(); }

bool ElementCollection::has(const Owner& owner) const { return !stored(owner).empty(); }

Value ElementCollection::getBoxed(const Owner& owner, Resolve resolve) const {
  if (resolve == Resolve::Yes) stored(owner).resolveAll();
  return {kd::zero::ValueMeta(property()), stored(owner)};
}

ElementCollection::Collection* ElementCollection::collection(const Owner& owner) const {
  return &stored(owner);
}

void ElementCollection::save(const Owner& owner, std::any& saved) const {
  // Also drops whatever the cell held before, and spares a copy for an empty collection.
  if (stored(owner).holdsNothing()) return saved.reset();
  const Saved copy = stored(owner).createDetached();
  Owner::_basicCopyValues(copy.get(), &stored(owner));
  saved = copy;
}

void ElementCollection::restore(Owner& owner, const std::any& saved) const {
  Owner::_basicCopyValues(&stored(owner), contentsOf<Saved>(saved).get());
}

// An empty old collection is none that was saved: only a look at the old value makes one.
bool ElementCollection::isUnchanged(const Owner& owner, const std::any& saved) const noexcept {
  const Saved& copy = contentsOf<Saved>(saved);
  // If nothing was saved and one entry is stored now, `holdsNothing()` is false and the property
  // counts as changed.
  if (!copy || copy->holdsNothing()) return stored(owner).holdsNothing();
  return stored(owner).isSameSingleEntry(*copy);
}

Value ElementCollection::boxSaved(const Owner& owner, std::any& saved) const {
  auto& copy = contentsOf<Saved>(saved);
  // `copy` refers into the cell, so the collection made here stays in the record and a later call
  // finds it again.
  if (!copy) copy = stored(owner).createDetached();
  return {kd::zero::ValueMeta(property()), *copy};
}

void ElementCollection::inverseAdd(Owner& owner, const ModelElement& other) const {
  owner.notifyModifying(index());
  Owner::_basicAdd(&stored(owner), other);
}

void ElementCollection::inverseRemove(Owner& owner, const ModelElement& other) const {
  Owner::_basicRemove(&stored(owner), other);
}

bool ElementCollection::inverseContains(const Owner& owner, const ModelElement& other) const {
  return stored(owner).basicContains(other);
}

void ElementCollection::basicDisassociateAll(Owner& owner) const {
  if (has(owner)) Owner::_basicClear(&stored(owner));
}

}  // namespace vevidiri::members
