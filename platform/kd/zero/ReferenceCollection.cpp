/*
 * The part that element collections share: generic edits go to the collection's generic interface,
 * and questions of compatibility and resolution go to the owner. Without an owner the model check
 * is skipped.
 */
#include "kd/zero/ReferenceCollection.h"

#include "kd/zero/ModelImpl.h"

namespace kd::zero {

void ReferenceCollection::copyContents(const AbstractOwnedCollection& other) {
  // The cast is to a reference, so another kind of collection raises `std::bad_cast` before
  // anything is copied.
  basicCopyValues(dynamic_cast<const ReferenceCollection&>(other));
}

void ReferenceCollection::genericAdd(const ModelElement& element) {
  getGenericInterface()->genericAdd(element);
}

void ReferenceCollection::genericRemove(const ModelElement& element) {
  getGenericInterface()->genericRemove(element);
}

bool ReferenceCollection::isComposite() const noexcept {
  return getCollectionProperty().get() && getCollectionProperty()->isComposite();
}

void ReferenceCollection::checkCompatibleModel(const ModelElement::Impl* element) const {
  if (getOwner()) getOwner()->checkCompatibleModel(element, getCollectionProperty());
}

ModelElement ReferenceCollection::resolveProxy(const ModelElement& proxy) const {
  if (getOwner()) return getOwner()->resolveFor(getCollectionProperty(), proxy);
  // With a null owner, no property rules are applied to the target.
  return proxy ? proxy->model()->resolveProxy(nullptr, proxy) : ModelElement();
}

ModelElement ReferenceCollection::peekResolveProxy(const ModelElement& proxy) const {
  ModelElement target = resolveProxy(proxy);
  return target ? target : proxy;
}

}  // namespace kd::zero
