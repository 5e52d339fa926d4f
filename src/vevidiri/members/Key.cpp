/*
 * Changes a key without leaving the element filed under the old one. `rekey` looks for the map
 * through the element's container; if there is none, a plain `set` is enough, otherwise the entry
 * is taken out and put back around the change, in one transaction.
 */
#include "vevidiri/members/Key.h"

#include "vevidiri/collections/ElementMapCore.h"
#include "vevidiri/members/ElementCollection.h"

namespace vevidiri::members {
namespace {

/// The map that files `element` under the property `key`, or null.
kd::zero::ElementMapCore* mapHolding(const Owner& element, const meta::Property& key) {
  const ModelElement container = element.container();
  const meta::Property& feature = element.containmentFeature();
  // A container that files by another property, or by none, has no entry that depends on this key.
  if (!container || !feature.get() || feature->getQualifiedBy() != key) return nullptr;
  if (!container->inverseContains(element.This(), feature)) return nullptr;
  const Value view =
      container->getPropertyValue(feature, Owner::ReflectionPrivateTag::NO_PROXY_RESOLVE);
  return static_cast<kd::zero::ElementMapCore*>(view.getCollection());
}

}  // namespace

void Key::rekey(Owner& owner, const std::u16string& key) const {
  checkSettable(owner);
  if (key == stored(owner)) return;
  kd::zero::ElementMapCore* const map = mapHolding(owner, property());
  if (!map) return set(owner, key);

  kd::zero::Transaction transaction = owner.beginStep();
  ElementCollection::prepareForAccess(*map);
  // Tested before the entry is taken out, so a refused key leaves map and element as they were.
  if (map->findStored(key)) kd::zero::reportException(kd0::messages::UniquenessConstraint());

  // Must precede `set`, since the map derives the key from the element. From "a" to "b", the entry
  // leaves under "a" and returns under "b".
  owner._inverseRemoveThis(owner.basicContainer(), owner.containmentFeature());
  set(owner, key);
  owner._inverseAddThis(owner.basicContainer(), owner.containmentFeature(), true);
  transaction.commit();
}

void Key::rekeyInherited(Owner& owner, const std::u16string& key) const {
  owner.checkAlive();
  if (key != stored(owner)) rekey(owner, key);
}

void Key::setBoxed(Owner& owner, const Value& value, Resolve) const {
  m_setter(owner, value.getValue<std::u16string>());
}

}  // namespace vevidiri::members
