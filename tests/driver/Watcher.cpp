/*
 * Observes one model and checks what it reports against what the roster's snapshots show.
 * Announcements of a change use up a patience counter and throw once it is spent. At a commit the
 * new elements are adopted, the change set is compared with the snapshots before and after, and a
 * further change is tried in a transaction that is not committed. A failure there is stored, and
 * check() throws it later.
 */
#include "driver/Watcher.h"

#include <algorithm>

#include "driver/Checks.h"
#include "driver/FailingAllocator.h"
#include "kd/zero/ModelImpl.h"

namespace driver {
namespace {

using Storage = ModelElement::Impl::Storage;

void checkListed(std::span<const ModelElement> list, const State& state, bool expected,
                 const char* listName) {
  const auto count = std::ranges::count(list, state.self.address, &ModelElement::get);
  // An element listed twice fails as well as one that is missing.
  if (count != (expected ? 1 : 0)) fail(state, std::to_string(count) + " times " + listName);
}

// Answers null for an element not listed as modified. The record belongs to `changes` and must not
// outlive it.
const Storage* recordOf(const State& state, const ChangeSet& changes) {
  for (const ChangeSet::Modified& change : changes.modified) {
    if (change.element.get() == state.self.address) return change.old.get();
  }
  return nullptr;
}

// Between two change sets there is time for a proxy to resolve and for its target to die.
bool mayHaveVanished(const State& owner, const Slot& was, const Slot& is) {
  // Only a single-valued property that went from filled to empty can be excused.
  if (was.property->isMany() || was.entries.empty() || !is.entries.empty()) return false;
  return was.holdsProxy() || was.entries.front().model != owner.self.model;
}

/// The present state, with the recorded old values put back, must be the earlier state.
void checkRecord(const State& was, const State& is, const Storage* record, const Snapshot& before,
                 const Snapshot& now) {
  // Without a recorded move, the present container must already be the earlier one.
  const bool moved = record && record->hasOldContainer();
  if (!hasSameContainer(was, moved ? Entry(record->getOldContainer()) : is.container,
                        moved ? record->getOldContainmentFeature() : is.feature, before)) {
    fail(is, "is not reported to have been in " + nameOf(was.container));
  }
  for (const Slot& slot : was.slots) {
    const meta::Property& property = slot.property;
    // If a value went from 1 to 2, the record must give back 1. If the change went unrecorded, the
    // present 2 is compared with 1 and fails.
    const Slot old = record && record->isChanged(property->getIndex())
                         ? Slot(property, record->getOldValue(property, Tag::NO_PROXY_RESOLVE))
                         : is[property];
    if (!isSameButForProxies(was, slot, old, now) && !mayHaveVanished(was, slot, old)) {
      fail(is, "had " + nameOf(slot) + ", but by the change set " + nameOf(old));
    }
  }
}

}  // namespace

Watcher::Watcher(Model::Impl& model, Roster& roster)
    : m_model(model), m_roster(roster), m_reported(roster.snapshot()) {
  // Registered last, when every member is ready for a callback.
  m_model.setObserver(this);
}

Watcher::~Watcher() { m_model.setObserver(nullptr); }

void Watcher::losePatience() {
  // After refuseAfter(2), two announcements pass and the third throws. The counter then stays at
  // 0, so later ones throw too.
  if (m_patience == 0) throw Refusal();
  --m_patience;
}

void Watcher::modifying(const ModelElement::Impl& element, unsigned long index) {
  // An observer may read, even in the way that would otherwise resolve proxies.
  element.getPropertyValue(element.getPropertyByIndex(index));
  losePatience();
}

void Watcher::created(const ModelElement&) { losePatience(); }

void Watcher::committed(const ChangeSet& changes) noexcept {
  const MemoryLimit unlimited(MemoryLimit::kNone);
  try {
    // Adoption must come before the snapshot, or compare() would not see the created elements.
    for (const ModelElement& element : changes.created) m_roster.adopt(element);
    compare(changes, m_roster.snapshot());
    if (!changes.modified.empty()) meddle(changes.modified.front().element);
  } catch (...) {
    // An exception that left this noexcept function would end the program, so it waits for
    // check().
    m_fault = std::current_exception();
  }
}

// The model may be changed again, although an allied one has yet to tell its own observer.
void Watcher::meddle(const ModelElement& element) {
  const Transaction abandoned = m_model.beginTransaction();
  try {
    // A Fault is a runtime_error, so neither handler below swallows it.
    element.destroy();
  } catch (const Refusal&) {
    // By either model's watcher.
  } catch (const std::logic_error&) {
    // The other model is frozen.
  }
}

void Watcher::check(const std::shared_ptr<const Snapshot>& now) {
  if (m_fault) std::rethrow_exception(m_fault);
  // With a journal open, changes not yet reported would look like missing ones. Otherwise the
  // empty change set asserts that nothing has changed since the last report.
  if (!m_model.journal().isOpen()) compare({}, now);
}

void Watcher::compare(const ChangeSet& changes, std::shared_ptr<const Snapshot> now) {
  for (const State& is : now->states) {
    if (is.self.model != m_model.id()) continue;
    const State* const was = m_reported->find(is.number);
    // An element that was created and died between two snapshots is expected in neither list.
    const bool existed = was && was->self.isReal();
    checkListed(changes.created, is, !existed && is.self.isReal(), "among the created");
    checkListed(changes.destroyed, is, existed && !is.self.alive, "among the destroyed");
    if (existed && is.self.alive) checkRecord(*was, is, recordOf(is, changes), *m_reported, *now);
  }
  // Reached only if all checks passed; after a failure the earlier state remains the basis.
  m_reported = std::move(now);
}

}  // namespace driver
