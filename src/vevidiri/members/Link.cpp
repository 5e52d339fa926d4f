/*
 * Keeps the two ends of a link in step. `attach` and `detach` change the far end by calling its
 * inverse hooks with the opposite property, whereas `basicSet` changes this end alone.
 */
#include "vevidiri/members/Link.h"

namespace vevidiri::members {

void Link::attach(Owner& owner, const ModelElement& target) const {
  owner._inverseAddThis(target.get(), property()->getOpposite(), true);
}

void Link::detach(Owner& owner, const ModelElement& target) const {
  owner._inverseRemoveThis(target.get(), property()->getOpposite());
}

void Link::acceptResolved(Owner& owner, const ModelElement& target) const {
  kd::zero::Transaction transaction = owner.beginStep();
  // Returning without a commit gives up the transaction, and the proxy stays in the field.
  if (!owner._inverseContainsThis(target.get(), property()->getOpposite())) return;
  SingleElement::acceptResolved(owner, target);
  transaction.commit();
}

void Link::inverseAdd(Owner& owner, const ModelElement& other) const {
  owner.notifyModifying(index());
  // The old target has to let go while the field still names it. If A points to B and C is added,
  // B first drops A, then A's field becomes C.
  detach(owner, ModelElement(stored(owner)));
  basicSet(owner, other);
}

// Resolved now, before any list has dropped its dying entries, lest one come back in.
void Link::doDestroy(Owner& owner) const { get(owner); }

void Link::disassociateIncoming(Owner& owner) const {
  if (owner.diesSilentlyWith(stored(owner))) return basicSet(owner, {});
  set(owner, {});
}

void Link::convertReferencesToProxies(Owner& owner, bool convert,
                                      zqboost::optional<kd::zero::ProxyId>& id) const {
  // Needs the stored target, so it must run before the field is cleared.
  if (convert) leaveProxyAt(ModelElement(stored(owner)), owner, id);
  basicDisassociateAll(owner);
}

void Link::collectLinked(const Owner& owner, std::vector<ModelElement>& linked) const {
  if (has(owner)) linked.push_back(stored(owner));
}

}  // namespace vevidiri::members
