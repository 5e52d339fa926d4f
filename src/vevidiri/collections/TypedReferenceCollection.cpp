/*
 * Decides which elements a collection of references takes, and keeps the far end of each link in
 * step. Elements are first tested against the element class; `attach` and `detach` then have the
 * owner update the opposite end or, failing an opposite, the containment. `targetOf` and
 * `mayReplaceProxy` apply the same class test to what a proxy resolves to.
 */
#include "vevidiri/collections/TypedReferenceCollection.h"

#include "kd/zero/ModelImpl.h"

namespace kd::zero {

// The owner stays null, so a collection built from these traits does no upkeep.
TypedReferenceCollection::Traits TypedReferenceCollection::detachedTraits() const noexcept {
  return {.elementClass = m_elementClass,
          .property = getCollectionProperty().get(),
          .opposite = getOpposite().get()};
}

void TypedReferenceCollection::checkConforms(const ModelElement& element) const {
  if (conforms(element)) return;
  reportException(kd0::messages::CannotAddIncompatibleTypes(
      element.getMetaClass()->getQualifiedName(), m_elementClass->getQualifiedName()));
}

bool TypedReferenceCollection::admits(const ModelElement& element) const {
  if (!element) return false;
  checkConforms(element);
  return true;
}

// The feature is compared as well, since one owner can contain elements through several
// properties. The element must be live.
bool TypedReferenceCollection::isChild(const ModelElement& element) const noexcept {
  return getOwner() && element.get()->basicContainer() == getOwner() &&
         element.get()->containmentFeature() == getCollectionProperty();
}

void TypedReferenceCollection::attach(const ModelElement& element) const {
  if (!getOwner()) return;
  if (hasOpposite()) {
    getOwner()->_inverseAddThis(element.get(), getOpposite(), false);
  } else if (isComposite()) {
    getOwner()->_setContainedByThis(element.get(), getCollectionProperty());
  }
}

void TypedReferenceCollection::detach(const ModelElement& element) const {
  if (!getOwner()) return;
  if (hasOpposite()) {
    // An element that has meanwhile moved to another container or property must keep its new link.
    getOwner()->_inverseRemoveThis(element.get(), getOpposite());
  } else if (isChild(element)) {
    getOwner()->_basicSetUncontained(element.get());
  }
}

ModelElement TypedReferenceCollection::targetOf(const ModelElement& proxy) const {
  ModelElement target = resolveProxy(proxy);
  return recognizes(target) ? target : ModelElement();
}

// An element that is no proxy resolves to itself, through the tests that any target must pass.
bool TypedReferenceCollection::mayReplaceProxy(const ModelElement& element) const {
  return element && !element.isProxy() && targetOf(element);
}

TypedReferenceCollection::SilentOperation::SilentOperation(
    const TypedReferenceCollection& collection) {
  const ModelElement::Impl* const owner = collection.getOwner();
  // Otherwise `m_operation` stays empty, and `commit()` does nothing.
  if (owner && owner->isAlive() && owner->model()->journal().isOpen()) {
    m_operation.emplace(collection);
  }
}

}  // namespace kd::zero
