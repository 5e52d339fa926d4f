/*
 * Moves a single reference between builder, field and proxy form. A builder's target waits as a
 * handle in the pending cell until `initialize` passes it to `set`; an empty cell gives a null
 * handle.
 */
#include "vevidiri/members/Reference.h"

namespace vevidiri::members {

void Reference::setPending(Builder& builder, const ModelElement& target) const {
  builder.pending(*this) = target;
}

bool Reference::collect(std::any& pending, const Value& value) const {
  pending = value.getElement(property()->getType());
  return true;
}

void Reference::initialize(Owner& owner, const std::any& pending) const {
  set(owner, contentsOf<ModelElement>(pending));
}

bool Reference::inverseContainsProxyTo(const Owner& owner, const ModelElement& other) const {
  if (inverseContains(owner, other)) return true;
  if (!other || targetOfProxy(owner) != other) return false;
  // Names the base version on purpose: the override in `Link` would first ask the far end whether
  // it contains the owner.
  SingleElement::acceptResolved(const_cast<Owner&>(owner), other);
  return true;
}

void Reference::disassociateIncoming(Owner& owner) const {
  checkSettable(owner);
  // An empty reference needs no transaction.
  if (!stored(owner).get()) return;
  kd::zero::Transaction transaction = owner.beginStep();
  replace(owner, {});
  transaction.commit();
}

void Reference::convertReferencesToProxies(Owner& owner, bool,
                                           zqboost::optional<kd::zero::ProxyId>&) const {
  basicDisassociateAll(owner);
}

void Reference::convertToProxy(Owner& owner, const ModelElement& target,
                               const ModelElement& proxy) const {
  // A field that no longer holds `target` is left alone, so a newer value is not overwritten by
  // the proxy.
  if (inverseContains(owner, target)) basicSet(owner, proxy);
}

}  // namespace vevidiri::members
