/*
 * Checks snapshots of the elements, either one on its own or two against each other, and reports
 * the first thing wrong through fail. For one snapshot, each real element's container link is
 * followed upwards, and each entry of its slots is matched with the state at the other end. For
 * two, states are paired by number and compared exactly or with allowance for what resolving
 * proxies may change.
 */
#include "driver/Checks.h"

#include <algorithm>

namespace driver {
namespace {

const State& stateOf(const Entry& element, const State& holder, const Snapshot& snapshot) {
  const State* const state = snapshot.find(element);
  // fail must not return, as the null state would be dereferenced next.
  if (!state) fail(holder, "refers to the unknown " + nameOf(element));
  return *state;
}

void checkContainer(const State& child, const Snapshot& snapshot) {
  // A child has both a container and the feature that holds it, or neither.
  if (!child.container.address != !child.feature.get()) fail(child, "has half a container link");
  const State* level = &child;
  for (std::size_t depth = 0; level && level->container.address; ++depth) {
    // A chain without a loop cannot have more steps than there are states, so a longer one has
    // come back to itself.
    if (depth > snapshot.states.size()) fail(child, "contains itself");
    level = snapshot.find(level->container);
  }
  if (!child.container.address || child.container.proxy) return;
  if (!child.container.alive) fail(child, "has a dead container");
  const Slot& siblings = stateOf(child.container, child, snapshot)[child.feature];
  if (siblings.count(child.self) == 0) fail(child, "is not in its container's " + nameOf(siblings));
}

void checkChild(const State& owner, const Slot& slot, const Entry& entry, const State& child) {
  if (child.container.address != owner.self.address || child.feature != slot.property) {
    fail(owner, "lists a child of " + nameOf(child.container) + " in " + nameOf(slot));
  }
  const meta::Property& key = slot.property->getQualifiedBy();
  // The slot keeps the digest of the key under which the child was stored, and it must still match
  // the child's present key.
  if (key && child[key].digest != entry.key) fail(owner, "has a stale key in " + nameOf(slot));
}

void checkEntry(const State& owner, const Slot& slot, const Entry& entry, const Snapshot& snapshot,
                bool linksMayDangle) {
  const meta::Property& property = slot.property;
  const bool foreign = entry.model != owner.self.model;
  if (!entry.type->conformsTo(property->getType())) fail(owner, "has a misfit in " + nameOf(slot));
  // The order of the checks matters: a proxy is tested for its type only, since it may stand for
  // an element elsewhere and has no link back to compare.
  if (entry.proxy) return;
  if (foreign && (property->isComposite() || property->refusesCrossModel())) {
    fail(owner, "crosses models in " + nameOf(slot));
  }
  if (property->isUnique() && slot.count(entry) > 1) fail(owner, "repeats in " + nameOf(slot));
  // One-way references end here, so they may point to dead elements.
  if (!property->isComposite() && !isTwoWay(property)) return;
  if (!entry.alive && foreign && linksMayDangle) return;
  if (!entry.alive) fail(owner, "keeps the dead in " + nameOf(slot));

  const State& other = stateOf(entry, owner, snapshot);
  if (property->isComposite()) return checkChild(owner, slot, entry, other);
  const Slot& opposite = other[property->getOpposite()];
  // A two-way link needs exactly one entry at the other end; two are as wrong as none.
  if (opposite.count(owner.self) != 1) {
    fail(owner, "has " + nameOf(slot) + ", but " + nameOf(entry) + " has " + nameOf(opposite));
  }
}

/// The UUIDs, which proxies share with their targets.
std::vector<Uuid> identitiesIn(const Slot& slot) {
  std::vector<Uuid> uuids;
  for (const Entry& entry : slot.entries) uuids.push_back(entry.uuid);
  // Order and repeats count only in an ordered slot. Otherwise a proxy and its target together
  // become one UUID, so b, a, a equals a, b.
  if (slot.property->isOrdered()) return uuids;
  std::sort(uuids.begin(), uuids.end());
  uuids.erase(std::unique(uuids.begin(), uuids.end()), uuids.end());
  return uuids;
}

void checkSame(const State& was, const State& is, const Snapshot& before, const Snapshot& after,
               Match match) {
  const bool exactly = match == Match::Exactly;
  if (was.self.alive != is.self.alive) fail(was, "is now " + nameOf(is.self));
  // A former proxy may have been resolved in the meantime, so beyond being alive nothing about it
  // is compared.
  if (was.self.proxy && !exactly) return;
  if (exactly ? was.container != is.container || was.feature != is.feature
              : !hasSameContainer(was, is.container, is.feature, before)) {
    fail(is, "was in " + nameOf(was.container) + " and is in " + nameOf(is.container));
  }
  for (std::size_t i = 0; i < was.slots.size(); ++i) {
    const Slot &old = was.slots[i], &present = is.slots[i];
    if (exactly ? old != present : !isSameButForProxies(was, old, present, after)) {
      fail(is, "had " + nameOf(old) + " and has " + nameOf(present));
    }
  }
}

}  // namespace

void checkInvariants(const Snapshot& snapshot, bool linksMayDangle) {
  for (const State& state : snapshot.states) {
    if (!state.self.isReal()) continue;
    checkContainer(state, snapshot);
    for (const Slot& slot : state.slots) {
      for (const Entry& entry : slot.entries) {
        checkEntry(state, slot, entry, snapshot, linksMayDangle);
      }
    }
  }
}

void checkUnchanged(const Snapshot& before, const Snapshot& after, std::uint64_t model,
                    Match match) {
  for (const State& was : before.states) {
    if (was.self.model != model) continue;
    if (const State* const is = after.find(was.number)) {
      checkSame(was, *is, before, after, match);
    } else if (was.self.isReal()) {
      fail(was, "is gone");
    }
  }
  // The first pass starts from the old states and cannot see additions, so this one looks for real
  // elements without an earlier state.
  for (const State& is : after.states) {
    if (is.self.model == model && is.self.isReal() && !before.find(is.number)) fail(is, "is new");
  }
}

bool isSameButForProxies(const State& owner, const Slot& was, const Slot& is, const Snapshot& now) {
  if (was == is) return true;
  // A single reference may have become empty if its target was in another model and is dead.
  // Without a present state, the old entry decides: anything but a live proxy counts as dead.
  if (!was.property->isMany() && is.entries.empty() && !was.entries.empty()) {
    const Entry& dropped = was.entries.front();
    const State* const state = now.find(dropped);
    const bool dead = state ? !state->self.alive : !dropped.proxy || !dropped.alive;
    return dead && dropped.model != owner.self.model;
  }
  // With a proxy on either side, equal UUIDs are enough, as resolving swaps the proxy for a target
  // with the same UUID.
  return (was.holdsProxy() || is.holdsProxy()) && identitiesIn(was) == identitiesIn(is);
}

bool hasSameContainer(const State& was, const Entry& container, const meta::Property& feature,
                      const Snapshot& before) {
  if (was.container == container && was.feature == feature) return true;
  // An element without a container may have gained one if the new holder previously had a proxy
  // for it in that very feature: resolving the proxy made it a child.
  const State* const holder = was.container.address ? nullptr : before.find(container);
  return holder && std::ranges::any_of((*holder)[feature].entries, [&](const Entry& entry) {
           return entry.proxy && entry.uuid == was.self.uuid;
         });
}

}  // namespace driver
