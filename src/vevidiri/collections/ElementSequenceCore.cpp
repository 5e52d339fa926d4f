// A sequence's searches and changes. Its proxies are in ElementSequenceProxies.cpp.
#include "vevidiri/collections/ElementSequenceCore.h"

#include <algorithm>
#include <utility>

#include "kd/zero/Value.h"
#include "vevidiri/collections/LoggedWrite.h"

namespace kd::zero {

using internal::checkIndex;
using internal::kNoIndex;
using internal::LoggedWrite;

ElementSequenceCore::~ElementSequenceCore() = default;

GenericSequenceInterface* ElementSequenceCore::getGenericInterface() const {
  return const_cast<ElementSequenceCore*>(this);
}

std::unique_ptr<ReferenceCollection> ElementSequenceCore::createDetached() const {
  return std::make_unique<ElementSequenceCore>(detachedTraits(), m_unique);
}

bool ElementSequenceCore::isSameSingleEntry(const ReferenceCollection& saved) const noexcept {
  const auto* const old = dynamic_cast<const ElementSequenceCore*>(&saved);
  if (!old || size() != 1 || old->size() != 1) return false;
  return m_entries == old->m_entries || m_entries.front() == old->elementAt(0);
}

// Searching

std::size_t ElementSequenceCore::storedIndexOf(const ModelElement& element) const noexcept {
  const auto found = std::find(m_entries.begin(), m_entries.end(), element);
  return found == m_entries.end() ? kNoIndex : found - m_entries.begin();
}

bool ElementSequenceCore::basicContains(const ModelElement& element) const {
  return storedIndexOf(element) != kNoIndex;
}

bool ElementSequenceCore::refusesSecond(const ModelElement& element) const noexcept {
  return m_unique && basicContains(element);
}

bool ElementSequenceCore::containsElement(const ModelElement& element) const {
  if (!element || element.isProxy()) return false;
  if (getOwner() && hasOpposite() && !getOpposite()->isMany()) {
    return element->getPropertyValue(getOpposite()).element().get() == getOwner();
  }
  return basicContains(element);
}

std::size_t ElementSequenceCore::locate(const ModelElement& element, std::size_t first,
                                        std::size_t last) const {
  internal::checkRange(first, last, size());
  while (first < last && elementAt(first) != element) ++first;
  return first;
}

bool ElementSequenceCore::genericContains(const ModelElement& element) const {
  return recognizes(element) && containsElement(element);
}

int ElementSequenceCore::genericIndexOf(const ModelElement& element) const {
  return static_cast<int>(element ? storedIndexOf(element) : kNoIndex);
}

// Upkeep

void ElementSequenceCore::adopt(const ModelElement& element) const {
  if (isChild(element)) m_mayRepeatChildren = true;
  attach(element);
}

// The entry at `index` is about to go with the places from `first` to `last`. A child that is also
// listed outside them keeps its container.
void ElementSequenceCore::release(std::size_t index, std::size_t first, std::size_t last) const {
  const ModelElement element = m_entries[index];
  if (m_mayRepeatChildren && isContainer()) {
    const auto isSame = [&](const ModelElement& entry) { return entry == element; };
    if (std::any_of(m_entries.begin(), m_entries.begin() + first, isSame)) return;
    if (std::any_of(m_entries.begin() + last, m_entries.end(), isSame)) return;
  }
  detach(element);
}

// Adding and replacing

void ElementSequenceCore::place(std::size_t index, const ModelElement& element) {
  Operation operation(*this);
  modifying();
  m_mayHoldProxies |= element.isProxy();
  LoggedWrite(*this).insertAt(m_entries, index, element);
  adopt(element);
  operation.commit();
}

void ElementSequenceCore::overwrite(std::size_t index, const ModelElement& element) const {
  m_mayHoldProxies |= element.isProxy();
  LoggedWrite(*this).assignAt(m_entries, index, element);
}

void ElementSequenceCore::addElement(ModelElement element) {
  if (!element) return;
  checkCompatibleModel(element.get());
  if (!m_unique || !containsElement(element)) place(size(), element);
}

std::size_t ElementSequenceCore::insertElement(std::size_t index, ModelElement element) {
  if (!element) return size();
  checkIndex(index, size() + 1);
  checkCompatibleModel(element.get());
  if (refusesSecond(element)) return storedIndexOf(element);
  place(index, element);
  return index;
}

void ElementSequenceCore::replaceElement(std::size_t index, ModelElement element) {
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
  checkIndex(index, refusesSecond(element) ? size() : size() + 1);

  Operation operation(*this);
  const std::size_t present = insertElement(index, element);
  modifying();
  const auto swap = [this, present, index] { std::swap(m_entries[present], m_entries[index]); };
  LoggedWrite write(*this);
  swap();
  write.record(swap);
  operation.commit();
}

void ElementSequenceCore::basicAdd(const ModelElement& element) {
  if (!element.get()) return;
  Operation operation(*this);
  modifying();
  m_mayHoldProxies |= element.isProxy();
  m_mayRepeatChildren = true;
  LoggedWrite(*this).insertAt(m_entries, size(), element);
  operation.commit();
}

void ElementSequenceCore::basicCopyValues(const ReferenceCollection& other) {
  const auto& source = asSibling<ElementSequenceCore>(other);
  Operation operation(*this);
  modifying();
  m_mayHoldProxies |= source.m_mayHoldProxies;
  m_mayRepeatChildren = true;
  LoggedWrite(*this).assign(m_entries, source.m_entries);
  operation.commit();
}

// Removing

// Drops the places from `first` on whose index `goes` accepts, in one pass, and logs only those.
template <class Predicate>
void ElementSequenceCore::dropIf(std::size_t first, Predicate goes) {
  std::vector<std::pair<std::size_t, ModelElement>> dropped;
  for (std::size_t index = first; index < size(); ++index) {
    if (goes(index)) dropped.emplace_back(index, ModelElement());
  }
  LoggedWrite write(*this);
  for (auto& [index, element] : dropped) std::swap(element, m_entries[index]);
  m_entries.erase(std::remove(m_entries.begin() + first, m_entries.end(), ModelElement()),
                  m_entries.end());

  write.record([&entries = m_entries, dropped = std::move(dropped)]() mutable {
    std::size_t kept = entries.size();
    entries.resize(kept + dropped.size());
    for (std::size_t index = entries.size(); !dropped.empty();) {
      if (--index != dropped.back().first) {
        entries[index] = std::move(entries[--kept]);
        continue;
      }
      entries[index] = std::move(dropped.back().second);
      dropped.pop_back();
    }
  });
}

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
      resolveProxyAt(index);
      release(index, first, last);
    }
  }
  if (last - first == 1) {
    LoggedWrite(*this).eraseAt(m_entries, first);
  } else if (first != last) {
    dropIf(first, [last](std::size_t index) { return index < last; });
  }
  operation.commit();
}

void ElementSequenceCore::genericRemove(const ModelElement& element) {
  if (admits(element)) removeElement(element);
}

void ElementSequenceCore::basicRemove(const ModelElement& element) {
  if (!element.get()) return;
  if (const std::uint64_t serial = element->destructionSerial()) return dropDying(serial);
  const std::size_t index = storedIndexOf(element);
  if (index == kNoIndex) return;

  Operation operation(*this);
  modifying();
  LoggedWrite(*this).eraseAt(m_entries, index);
  operation.commit();
}

void ElementSequenceCore::dropDying(std::uint64_t serial) {
  if (serial == m_lastDestruction) return;
  const auto isDying = [&](std::size_t index) {
    return m_entries[index].get()->destructionSerial() == serial;
  };
  std::size_t first = 0;
  while (first < size() && !isDying(first)) ++first;
  if (first < size()) {
    Operation operation(*this);
    modifying();
    dropIf(first, isDying);
    operation.commit();
  }
  m_lastDestruction = serial;
}

void ElementSequenceCore::basicClear() {
  modifying();
  if (!empty()) LoggedWrite(*this).assign(m_entries, {});
}

}  // namespace kd::zero
