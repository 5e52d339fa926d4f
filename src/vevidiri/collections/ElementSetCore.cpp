/*
 * Keeps a set of elements in an `ElementTable`, while proxies are handled by the inherited
 * functions and have no index here. Generic calls first check the element and then join the typed
 * path through `insertElement`, `removeElement` and `eraseRange`, which attach or detach elements
 * inside an `Operation`. Below them, `addEntry`, `dropEntry` and `dropRange` change the table and
 * no links. Removing an entry can move another, so an index holds only until the next removal.
 */
#include "vevidiri/collections/ElementSetCore.h"

#include <algorithm>

namespace kd::zero {

using internal::LoggedWrite;

ElementSetCore::~ElementSetCore() = default;

std::size_t ElementSetCore::locate(const ModelElement& element) const noexcept {
  // Turns `kNoIndex` into the size: with 3 entries, a miss gives 3.
  return std::min(m_table.find(element), size());
}

std::vector<ModelElement> ElementSetCore::getAllValues() const {
  std::vector<ModelElement> values;
  m_table.appendTo(values);
  return values;
}

GenericCollectionInterface* ElementSetCore::getGenericInterface() const {
  return const_cast<ElementSetCore*>(this);
}

std::unique_ptr<ReferenceCollection> ElementSetCore::createDetached() const {
  return std::make_unique<ElementSetCore>(detachedTraits());
}

bool ElementSetCore::isSameSingleEntry(const ReferenceCollection& saved) const noexcept {
  const auto* const old = dynamic_cast<const ElementSetCore*>(&saved);
  if (!old) return false;
  // The table alone cannot decide here: one equal entry on both sides would pass as the same even
  // if a proxy stood beside it.
  if (proxyCount() != 0 || old->proxyCount() != 0) return isSameSingleProxy(*old);
  return m_table.isSameSingleEntry(old->m_table);
}

void ElementSetCore::basicClear() {
  modifying();
  dropRange(0, size());
}

void ElementSetCore::basicCopyValues(const ReferenceCollection& other) {
  const auto& source = asSibling<ElementSetCore>(other);
  Operation operation(*this);
  modifying();
  // Copied in full before this table is touched, so a failed allocation leaves its entries as they
  // were.
  internal::ElementTable copy = source.m_table.copy();
  copyProxies(source);
  LoggedWrite(*this).assign(m_table, std::move(copy));
  operation.commit();
}

void ElementSetCore::genericAdd(const ModelElement& element) {
  if (admits(element)) insertElement(element);
}

void ElementSetCore::genericRemove(const ModelElement& element) {
  if (admits(element)) removeElement(element);
}

void ElementSetCore::genericClear() {
  // Encloses both steps, so that entries and proxies go in one operation.
  Operation operation(*this);
  eraseRange(0, size());
  dropProxies();
  operation.commit();
}

bool ElementSetCore::genericContains(const ModelElement& element) const {
  return recognizes(element) && basicContains(element);
}

std::pair<std::size_t, bool> ElementSetCore::insertElement(ModelElement element) {
  if (divertInsertion(element)) return {size(), false};
  const std::size_t index = locate(element);
  // For a new element `index` equals the size, which is just where `append` puts it: with 3
  // entries it is 3, and {3, true} is returned.
  if (index != size()) return {index, false};

  Operation operation(*this);
  modifying();
  m_table.append(LoggedWrite(*this), element);
  attach(element);
  operation.commit();
  return {index, true};
}

void ElementSetCore::removeElement(const ModelElement& element) {
  if (!element) return;
  if (element.isProxy()) return removeProxy(element);
  if (const std::size_t index = locate(element); index != size()) eraseRange(index, index + 1);
}

void ElementSetCore::eraseRange(std::size_t first, std::size_t last) {
  internal::checkRange(first, last, size());
  Operation operation(*this);
  modifying();
  if (hasUpkeep()) {
    // Detaches the whole range before the table changes, because `dropRange` moves entries about.
    for (std::size_t index = first; index < last; ++index) detach(elementAt(index));
  }
  dropRange(first, last);
  operation.commit();
}

bool ElementSetCore::addEntry(const ModelElement& element) {
  if (basicContains(element)) return false;
  m_table.append(LoggedWrite(*this), element);
  return true;
}

void ElementSetCore::dropEntry(const ModelElement& element) {
  if (const std::size_t index = locate(element); index != size()) dropRange(index, index + 1);
}

void ElementSetCore::dropRange(std::size_t first, std::size_t last) {
  // Without this, an empty range in an empty set would pass the next test and log a needless
  // clear.
  if (first == last) return;
  if (last - first == size()) return m_table.clear(LoggedWrite(*this));
  // Erases at `first` each time, since the follower takes over that index. Dropping 1 to 3 from
  // [a, b, c, d] gives [a, c, d] and then [a, d].
  for (; last > first; --last) m_table.eraseAt(LoggedWrite(*this), first);
}

}  // namespace kd::zero
