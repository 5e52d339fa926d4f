/*
 * Reads and writes one handle in a slot that the locator finds in the owner. Writes here end in
 * basicSet(), which prepares the undo first. set() goes through replace(), which announces the
 * change, detaches the old element, writes, and attaches the new one; subclasses give attach() and
 * detach() their meaning. Even get() can write, as it stores the target of a resolved proxy.
 */
#include "vevidiri/members/SingleElement.h"

namespace vevidiri::members {

ModelElement SingleElement::targetOfProxy(const Owner& owner) const {
  const ModelElement& held = stored(owner);
  return held && held.isProxy() ? owner.resolveFor(property(), held) : ModelElement();
}

void SingleElement::acceptResolved(Owner& owner, const ModelElement& target) const {
  kd::zero::Transaction transaction = owner.beginStep();
  // The copy matters: stored() is a reference into the slot, which an override of detach() could
  // overwrite while still using its argument.
  detach(owner, ModelElement(stored(owner)));
  basicSet(owner, target);
  if (property()->isComposite()) attach(owner, target);
  transaction.commit();
}

ModelElement SingleElement::get(const Owner& owner) const {
  const ModelElement& held = stored(owner);
  // The handle points at an element yet tests false, so the element is dead; one from another
  // model is answered as empty.
  if (held.get() && !held && held->modelId() != owner.modelId()) {
    // The reference is kept for as long as a rollback over there may revive its target.
    if (!held->model()) basicSet(owner, {});
    return {};
  }
  if (const ModelElement target = targetOfProxy(owner)) {
    acceptResolved(const_cast<Owner&>(owner), target);
  }
  // This is a reference into the slot, so it shows what acceptResolved() may just have written.
  return held;
}

void SingleElement::basicSet(const Owner& owner, ModelElement target) const {
  owner.prepareUndo().assign(m_locate(owner), std::move(target));
}

void SingleElement::replace(Owner& owner, const ModelElement& target) const {
  owner.notifyModifying(index());
  detach(owner, ModelElement(stored(owner)));
  basicSet(owner, target);
  attach(owner, target);
}

void SingleElement::set(Owner& owner, const ModelElement& given, Resolve resolve) const {
  checkSettable(owner);
  // A dead element gets no upkeep, so it is not stored where a rollback could revive it without.
  const bool hasUpkeep = property()->isComposite() || property()->getOpposite().get();
  const ModelElement target = given || !hasUpkeep ? given : ModelElement();
  const bool dropsProxy = resolve == Resolve::No && target && !target.isProxy() && has(owner) &&
                          stored(owner).isProxy();
  // Called for its side effect: a proxy that can be resolved gives way to its target, so setting
  // that same target ends at the comparison below.
  if (!dropsProxy) get(owner);
  if (stored(owner) == target) return;
  owner.checkCompatibleModel(given.get(), property());

  kd::zero::Transaction transaction = owner.beginStep();
  if (dropsProxy) {
    // The proxy is detached and the slot emptied here, so the detach() inside replace() gets an
    // empty handle and not the proxy again.
    detach(owner, ModelElement(stored(owner)));
    basicSet(owner, {});
  }
  replace(owner, target);
  transaction.commit();
}

bool SingleElement::has(const Owner& owner) const { return static_cast<bool>(stored(owner)); }

Value SingleElement::getBoxed(const Owner& owner, Resolve resolve) const {
  return Value::withElement(property()->getType(),
                            resolve == Resolve::Yes ? get(owner) : stored(owner));
}

void SingleElement::setBoxed(Owner& owner, const Value& value, Resolve resolve) const {
  set(owner, value.getElement(property()->getType()), resolve);
}

void SingleElement::save(const Owner& owner, std::any& saved) const { saved = stored(owner); }

void SingleElement::restore(Owner& owner, const std::any& saved) const {
  basicSet(owner, contentsOf<ModelElement>(saved));
}

bool SingleElement::isUnchanged(const Owner& owner, const std::any& saved) const noexcept {
  return stored(owner) == contentsOf<ModelElement>(saved);
}

Value SingleElement::boxSaved(const Owner&, std::any& saved) const {
  return Value::withElement(property()->getType(), contentsOf<ModelElement>(saved));
}

void SingleElement::inverseAdd(Owner& owner, const ModelElement& other) const {
  owner.notifyModifying(index());
  basicSet(owner, other);
}

void SingleElement::inverseRemove(Owner& owner, const ModelElement&) const {
  // The qualified name bypasses virtual dispatch, so an override of inverseAdd() does not run on
  // removal.
  SingleElement::inverseAdd(owner, {});
}

bool SingleElement::inverseContains(const Owner& owner, const ModelElement& other) const {
  return other.get() && stored(owner) == other;
}

void SingleElement::basicDisassociateAll(Owner& owner) const {
  // Tests the pointer and not the handle's truth, so a dead element is cleared as well.
  if (stored(owner).get()) basicSet(owner, {});
}

}  // namespace vevidiri::members
