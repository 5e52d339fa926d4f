// The classes that a run draws on, and reflective access that is the same for all of them.
#pragma once

#include <string>
#include <vector>

#include "kd/zero/ReferenceCollection.h"
#include "kd/zero/ValueTraits.h"

namespace driver {

using namespace kd::zero;
using Tag = ModelElement::Impl::ReflectionPrivateTag;

/// The concrete classes of the model and of its siblings that conform to `type`.
const std::vector<meta::Class>& concreteClasses(const meta::Type& type = ModelElement::metaClass());
/// Inherited and derived ones included.
const std::vector<meta::Property>& propertiesOf(const meta::Class& type);

std::string nameOf(const meta::NamedElement& element);
std::string nameOf(const Uuid& uuid);

inline bool holdsElements(const meta::Property& property) { return property->getType()->isClass(); }
inline bool isTwoWay(const meta::Property& property) { return property->getOpposite().get(); }

/// Resolves no proxy.
template <class Collection = ReferenceCollection>
Collection& collectionOf(const ModelElement& owner, const meta::Property& property) {
  return static_cast<Collection&>(
      *owner->getPropertyValue(property, Tag::NO_PROXY_RESOLVE).getCollection());
}

/// What a property that holds elements stores, proxies included.
std::vector<ModelElement> storedIn(const Value& value);
inline std::vector<ModelElement> storedIn(const ModelElement& owner,
                                          const meta::Property& property) {
  return storedIn(owner->getPropertyValue(property, Tag::NO_PROXY_RESOLVE));
}

}  // namespace driver
