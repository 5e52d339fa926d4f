// A sequence's searches and changes. Its proxies are in ElementSequenceProxies.cpp.
#include "vevidiri/collections/ElementSequenceCore.h"

#include <algorithm>

#include "kd/zero/Value.h"

namespace kd::zero {

using internal::checkIndex;
using internal::kNoIndex;
using internal::LoggedWrite;

ElementSequenceCore::~ElementSequenceCore() = default;

std::vector<ModelElement> ElementSequenceCore::getAllValuesAndProxies() const {
  return {m_entries.entries().begin(), m_entries.entries().end()};
}

GenericSequenceInterface* ElementSequenceCore::getGenericInterface() const {
  return const_cast<ElementSequenceCore*>(this);
}

// The new sequence starts empty with the same uniqueness; `basicCopyValues` can then fill it.
std::unique_ptr<ReferenceCollection> ElementSequenceCore::createDetached() const {
  return std::make_unique<ElementSequenceCore>(detachedTraits(), m_unique);
}

// A proxy that was saved and its target that stands here now count as the same entry. If p was
// saved and t has replaced it, the first comparison fails, but `targetOf(p)` gives t and the
// answer is true. Any size other than 1, on either side, gives false.
bool ElementSequenceCore::isSameSingleEntry(const ReferenceCollection& saved) const noexcept {
  const auto* const old = dynamic_cast<const ElementSequenceCore*>(&saved);
  if (!old || size() != 1 || old->size() != 1) return false;
  // This runs after the commit, so it only looks the target up: storing it might allocate.
  const ModelElement& before = old->m_entries[0];
  return m_entries[0] == before || m_entries[0] == old->targetOf(before);
}

// Searching

bool ElementSequenceCore::basicContains(const ModelElement& element) const {
  return m_entries.find(element) != kNoIndex;
}

bool ElementSequenceCore::refusesSecond(const ModelElement& element) const {
  return m_unique && basicContains(element);
}

bool ElementSequenceCore::containsElement(const ModelElement& element) const {
  if (!element || element.isProxy()) return false;
  // Without an owner there is nothing to compare the opposite end with, and a many-valued opposite
  // would need a search of its own, so both cases fall through to the list.
  if (getOwner() && hasOpposite() && !getOpposite()->isMany()) {
    return element->getPropertyValue(getOpposite()).element().get() == getOwner();
  }
  return basicContains(element);
}

std::size_t ElementSequenceCore::locate(const ModelElement& element, std::size_t first,
                                        std::size_t last) const {
  internal::checkRange(first, last, size());
  // The shortcut needs `last` at the end, because this `find` takes no upper limit, and a list
  // without proxies, because it resolves none. `std::min` turns `kNoIndex` into `last`: with 5
  // entries, a miss gives 5.
  if (!m_mayHoldProxies && last == size()) return std::min(m_entries.find(element, first), last);
  while (first < last && elementAt(first) != element) ++first;
  // A miss leaves `first` equal to `last`: searching 2 to 4 in vain returns 4, even if the list is
  // longer.
  return first;
}

bool ElementSequenceCore::genericContains(const ModelElement& element) const {
  return recognizes(element) && containsElement(element);
}

int ElementSequenceCore::genericIndexOf(const ModelElement& element) const {
  // Searches the entries as stored, so unlike `locate` it resolves no proxy on its way.
  return static_cast<int>(recognizes(element) ? m_entries.find(element) : kNoIndex);
}

// Upkeep

void ElementSequenceCore::adopt(const ModelElement& element) const {
  // Asked before `attach`, after which a newcomer would count as a child too. An element that is a
  // child already may stand at another index, so `release` has to search from now on.
  if (isChild(element)) m_mayRepeatChildren = true;
  attach(element);
}

// The entry at `index` is about to go with the places from `first` to `last`. A child that is also
// listed outside them keeps its container.
void ElementSequenceCore::release(std::size_t index, std::size_t first, std::size_t last) const {
  const ModelElement element = m_entries[index];
  if (m_mayRepeatChildren && isContainer()) {
    // `find` without a start gives the first occurrence, so one look covers all places before
    // `first`. In [a, b, a], erasing 2 to 3 finds a at 0 and keeps its container; erasing 0 to 1
    // finds it at 2 by the next search; erasing 0 to 3 finds it at neither side and detaches it.
    if (first > 0 && m_entries.find(element) < first) return;
    if (m_entries.find(element, last) != kNoIndex) return;
  }
  detach(element);
}

// Adding and replacing

void ElementSequenceCore::place(std::size_t index, const ModelElement& element) {
  Operation operation(*this);
  modifying();
  // Raised before the proxy goes in, since `elementAt` resolves nothing while the flag is down.
  m_mayHoldProxies |= element.isProxy();
  m_entries.insertAt(LoggedWrite(*this), index, element);
  adopt(element);
  operation.commit();
}

// It is const because reading a place can resolve it, which ends here by way of `settle`. The flag
// matters for `basicConvertToProxy`, which can bring the first proxy into a sequence.
void ElementSequenceCore::overwrite(std::size_t index, const ModelElement& element) const {
  m_mayHoldProxies |= element.isProxy();
  m_entries.assignAt(LoggedWrite(*this), index, element);
}

void ElementSequenceCore::addElement(ModelElement element) {
  if (!element) return;
  checkCompatibleModel(element.get());
  // Asking `containsElement` rather than the list lets a single-valued opposite spare the search
  // on each append.
  if (!m_unique || !containsElement(element)) place(size(), element);
}

std::size_t ElementSequenceCore::insertElement(std::size_t index, ModelElement element) {
  // Comes before the index check, so an element that is not live is ignored even with an index
  // that lies outside.
  if (!element) return size();
  // The end itself is a valid place: with 3 entries, index 3 appends and 4 throws.
  checkIndex(index, size() + 1);
  checkCompatibleModel(element.get());
  if (refusesSecond(element)) return m_entries.find(element);
  place(index, element);
  return index;
}

void ElementSequenceCore::replaceElement(std::size_t index, ModelElement element) {
  // Also checks the index and resolves the place. It must precede the uniqueness test, which would
  // otherwise reject an element put back in its own place.
  if (elementAt(index) == element) return;
  if (!element) reportException(kd0::messages::CannotAddNonExistentObject());
  if (m_unique && containsElement(element)) reportException(kd0::messages::CannotAddSecondObject());
  basicReplaceAt(index, element);
}

void ElementSequenceCore::basicReplaceAt(std::size_t index, const ModelElement& element) {
  checkCompatibleModel(element.get());
  Operation operation(*this);
  modifying();
  if (!hasOpposite() || !element.isProxy()) adopt(element);
  // `release` reads the entry at `index`, so it has to run before `overwrite`. Where there is an
  // opposite, a proxy is neither adopted nor released.
  if (!hasOpposite() || !m_entries[index].isProxy()) release(index, index, index + 1);
  overwrite(index, element);
  operation.commit();
}

void ElementSequenceCore::genericAdd(const ModelElement& element) {
  if (admits(element)) addElement(element);
}

void ElementSequenceCore::genericInsert(const ModelElement& element, unsigned long index) {
  if (admits(element)) insertElement(index, element);
}

void ElementSequenceCore::genericReplace(const ModelElement& element, unsigned long index) {
  if (admits(element)) replaceElement(index, element);
}

void ElementSequenceCore::genericEnsureAt(const ModelElement& element, unsigned long index) {
  if (!admits(element)) return;
  // An element already held is swapped, which needs an existing index, while a new one may also go
  // at the end. `insertElement` alone would accept index 3 in a sequence of 3, and the swap would
  // then reach outside.
  checkIndex(index, refusesSecond(element) ? size() : size() + 1);

  Operation operation(*this);
  const std::size_t present = insertElement(index, element);
  // Needed for an element already present, for which `insertElement` returns before it gets to
  // `modifying`.
  modifying();
  // In a unique [a, b, c], ensuring c at 0 finds it at 2 and gives [c, b, a]. A new element has
  // `present` equal to `index`, so the swap changes nothing.
  m_entries.swap(LoggedWrite(*this), present, index);
  operation.commit();
}

void ElementSequenceCore::basicAdd(const ModelElement& element) {
  if (!element.get()) return;
  Operation operation(*this);
  modifying();
  m_mayHoldProxies |= element.isProxy();
  // No `adopt` runs here to ask whether the element is a child already, so a repetition has to be
  // assumed.
  m_mayRepeatChildren = true;
  m_entries.insertAt(LoggedWrite(*this), size(), element);
  operation.commit();
}

void ElementSequenceCore::basicCopyValues(const ReferenceCollection& other) {
  const auto& source = asSibling<ElementSequenceCore>(other);
  Operation operation(*this);
  modifying();
  m_mayHoldProxies |= source.m_mayHoldProxies;
  m_mayRepeatChildren = true;
  // Copies the entries as stored, proxies included, and attaches or detaches nothing.
  LoggedWrite(*this).assign(m_entries, internal::ElementList(source.m_entries.entries()));
  operation.commit();
}

// Removing

void ElementSequenceCore::removeElement(const ModelElement& element) {
  if (!element) return;
  if (const std::size_t index = locate(element); index != size()) eraseRange(index, index + 1);
}

void ElementSequenceCore::eraseRange(std::size_t first, std::size_t last) {
  internal::checkRange(first, last, size());
  Operation operation(*this);
  modifying();
  if (hasUpkeep()) {
    for (std::size_t index = first; index < last; ++index) {
      // Resolved first, so that `release` detaches the target rather than its proxy. The list
      // keeps its length until the loop ends, so the indices and the searches in `release` stay
      // valid.
      resolveProxyAt(index);
      release(index, first, last);
    }
  }
  if (last - first == 1) {
    m_entries.eraseAt(LoggedWrite(*this), first);
  } else if (first != last) {
    // Erasing 2 to 4 out of 6 entries accepts indices 2 and 3 and spares 4 and 5.
    m_entries.eraseIf(LoggedWrite(*this), first,
                      [last](std::size_t index) { return index < last; });
  }
  operation.commit();
}

void ElementSequenceCore::genericRemove(const ModelElement& element) {
  if (admits(element)) removeElement(element);
}

void ElementSequenceCore::basicRemove(const ModelElement& element) {
  if (!element.get()) return;
  const std::uint64_t serial = element->destructionSerial();
  // Spares a search per entry when one destruction takes many. With serial 7, the first call
  // removes one entry and notes 7, the second removes all that remain with 7 in one pass, and
  // later ones return at once. Serial 0 never takes this path and removes one entry per call.
  if (serial != 0 && serial == m_lastDestruction) return dropDying(serial);
  const std::size_t index = m_entries.find(element);
  if (index == kNoIndex) return;

  Operation operation(*this);
  modifying();
  m_entries.eraseAt(LoggedWrite(*this), index);
  m_lastDestruction = serial;
  m_droppedAllDying = false;
  operation.commit();
}

// A destruction that comes for a second entry may come for all. Its first was announced.
void ElementSequenceCore::dropDying(std::uint64_t serial) {
  if (m_droppedAllDying) return;
  // Compares serials, not handles, so entries of different elements that share the destruction go
  // together.
  m_entries.eraseIf(LoggedWrite(*this), 0, [&](std::size_t index) {
    return m_entries[index].get()->destructionSerial() == serial;
  });
  m_droppedAllDying = true;
}

void ElementSequenceCore::basicClear() {
  modifying();
  // Detaches nothing, unlike `genericClear`, which goes through `eraseRange`.
  if (!empty()) LoggedWrite(*this).assign(m_entries, {});
}

}  // namespace kd::zero
