/*
 * Stores elements in a ring and finds them through a hash index of their positions. `put` and
 * `take` change ring and index together, and `reserve` must have made room before `put`, which
 * cannot grow either. Each logged change leaves behind what a rollback needs to reverse it, and
 * the reversals rely on running in the opposite order.
 */
#include "vevidiri/collections/ElementTable.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace kd::zero::internal {

void ElementTable::appendTo(std::vector<ModelElement>& list) const {
  list.reserve(list.size() + size());
  for (std::size_t index = 0; index < size(); ++index) list.push_back((*this)[index]);
}

void ElementTable::append(LoggedWrite write, const ModelElement& element) {
  reserve(size() + 1);
  put(m_first + size(), element);
  // Works out the last position when it runs; by then later writes are undone and the entry is
  // last again.
  write.record([this] { take(m_first + size() - 1); });
}

void ElementTable::eraseAt(LoggedWrite write, std::size_t index) noexcept {
  swapWithFirst(index);
  // With `m_first` 4 and index 2, positions 4 and 6 have been swapped; 4 is taken and `m_first`
  // becomes 5. Undoing puts the element back at 4 and swaps again.
  write.record([this, index, erased = take(m_first++)]() mutable {
    put(--m_first, std::move(erased));
    swapWithFirst(index);
  });
}

void ElementTable::clear(LoggedWrite write) {
  ElementTable emptied;
  // Positions go on counting and are not reused: from 4 with 3 entries, the next one stands at 7.
  emptied.m_first = m_first + size();
  write.assign(*this, std::move(emptied));
}

ElementTable ElementTable::copy() const {
  ElementTable table;
  table.reserve(size());
  for (std::size_t index = 0; index < size(); ++index) table.put(index, (*this)[index]);
  return table;
}

void ElementTable::reserve(std::size_t count) {
  m_index.reserve(count);
  if (count <= m_ring.size()) return;
  std::vector<ModelElement> grown(std::bit_ceil(std::max<std::size_t>(count, 4)));
  for (std::size_t position = m_first; position < m_first + size(); ++position) {
    // Positions stay, so the numbers in the index remain valid; just the slots change. Growing
    // from 4 to 8, position 5 moves from slot 1 to slot 5.
    grown[position & (grown.size() - 1)] = std::move(m_ring[slotOf(position)]);
  }
  m_ring = std::move(grown);
}

void ElementTable::put(std::size_t position, ModelElement element) noexcept {
  m_index.insert(hashOf(element), position + 1);
  m_ring[slotOf(position)] = std::move(element);
}

ModelElement ElementTable::take(std::size_t position) noexcept {
  ModelElement element = std::move(m_ring[slotOf(position)]);
  // Matches by number, because a proxy and its target share a hash.
  m_index.erase(hashOf(element), [&](Number number) { return number == position + 1; });
  return element;
}

void ElementTable::swapWithFirst(std::size_t index) noexcept {
  // Must come before the ring swap, because `numberOf` finds a number through the element that
  // stands at the position.
  std::swap(numberOf(m_first), numberOf(m_first + index));
  std::swap(m_ring[slotOf(m_first)], m_ring[slotOf(m_first + index)]);
}

ElementTable::Number& ElementTable::numberOf(std::size_t position) noexcept {
  // Dereferenced unchecked, so `position` must hold an entry.
  return *m_index.find(hashOf(m_ring[slotOf(position)]),
                       [&](Number number) { return number == position + 1; });
}

}  // namespace kd::zero::internal
