#include "kd/zero/ReferenceCollection.h"

#include <typeinfo>

namespace kd::zero {

void ReferenceCollection::copyContents(const AbstractOwnedCollection& other) {
  if (typeid(other) != typeid(*this)) throw std::bad_cast();
  basicCopyValues(static_cast<const ReferenceCollection&>(other));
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
  return getOwner() ? getOwner()->resolveFor(getCollectionProperty(), proxy) : ModelElement();
}

ModelElement ReferenceCollection::peekResolveProxy(const ModelElement& proxy) const {
  ModelElement target = resolveProxy(proxy);
  return target ? target : proxy;
}

}  // namespace kd::zero
