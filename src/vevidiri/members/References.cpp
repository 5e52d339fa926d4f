/*
 * Fills, empties and converts a collection of links to elements held elsewhere. Targets wait in a
 * pending vector until initialize() adds them to the stored collection. On the way out, the
 * existence of an opposite decides the path: one-way links are simply cleared, while for two-way
 * links the far ends that do not die silently with the owner are updated first.
 */
#include "vevidiri/members/References.h"

#include <algorithm>

namespace vevidiri::members {
namespace {

using Pending = std::vector<ModelElement>;

}  // namespace

void References::addPending(Builder& builder, const ModelElement& target) const {
  contentsOf<Pending>(builder.pending(*this)).push_back(target);
}

bool References::collect(std::any& pending, const Value& value) const {
  contentsOf<Pending>(pending).push_back(value.getElement(property()->getType()));
  return true;
}

void References::initialize(Owner& owner, const std::any& pending) const {
  const Pending& targets = contentsOf<Pending>(pending);
  reserve(owner, targets.size());
  for (const ModelElement& target : targets) stored(owner).genericAdd(target);
}

bool References::inverseContainsProxyTo(const Owner& owner, const ModelElement& other) const {
  return Owner::_basicContainsProxyTo(&stored(owner), other);
}

std::vector<ModelElement> References::farEnds(const Owner& owner) const {
  // Resolving comes before the read, so the returned copy holds targets wherever a proxy could be
  // resolved. An unordered property skips this and may still yield proxies.
  if (property()->isOrdered()) stored(owner).resolveAll();
  return stored(owner).getAllValuesAndProxies();
}

// Resolved now, before any list has dropped its dying entries, lest one come back in.
void References::doDestroy(Owner& owner) const {
  if (isTwoWay()) stored(owner).resolveAll();
}

bool References::allDieSilentlyWith(const Owner& owner) const {
  if (!property()->isOrdered()) return false;
  // The cast relies on the ordered check above, which must stay in front of it.
  const auto& sequence = static_cast<const kd::zero::ElementSequenceCore&>(stored(owner));
  return std::ranges::all_of(sequence.entries(), [&](const ModelElement& target) {
    return owner.diesSilentlyWith(target);
  });
}

void References::disassociateIncoming(Owner& owner) const {
  if (stored(owner).holdsNothing()) return;
  if (!isTwoWay()) return stored(owner).getGenericInterface()->genericClear();
  // The common case of a whole tree that dies: no copy of the entries, and no step of its own.
  if (allDieSilentlyWith(owner)) return basicDisassociateAll(owner);

  kd::zero::Transaction transaction = owner.beginStep();
  // The loop walks a copy, so the stored collection may change while far ends are updated. Of
  // three entries with two dying silently alongside the owner, one gets the call.
  for (const ModelElement& target : farEnds(owner)) {
    if (owner.diesSilentlyWith(target)) continue;
    owner._inverseRemoveThis(target.get(), property()->getOpposite());
  }
  basicDisassociateAll(owner);
  transaction.commit();
}

void References::convertReferencesToProxies(Owner& owner, bool convert,
                                            zqboost::optional<kd::zero::ProxyId>& id) const {
  if (convert && isTwoWay()) {
    for (const ModelElement& target : farEnds(owner)) leaveProxyAt(target, owner, id);
  }
  // Runs in either case: without convert the entries go and no proxy is left behind.
  basicDisassociateAll(owner);
}

void References::convertToProxy(Owner& owner, const ModelElement& target,
                                const ModelElement& proxy) const {
  stored(owner).basicConvertToProxy(target, proxy);
}

void References::collectLinked(const Owner& owner, std::vector<ModelElement>& linked) const {
  if (!isTwoWay()) return;
  const std::vector<ModelElement> entries = stored(owner).getAllValuesAndProxies();
  linked.insert(linked.end(), entries.begin(), entries.end());
}

}  // namespace vevidiri::members
