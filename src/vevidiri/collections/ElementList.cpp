/*
 * Keeps a sequence in one vector whose leading slots may be empty, so that a change near either
 * end moves few entries. The public writes change the slots through put, take and exchange and
 * record an undo built from the same steps, while a bulk erasure is undone by putBack. Long scans
 * are counted until prepareIndex finds a hash index worth building. Steps that shift entries to
 * other slots drop that index, and the count with it.
 */
#include "vevidiri/collections/ElementList.h"

namespace kd::zero::internal {
namespace {

/// A scan that passes fewer entries is as fast as a look-up.
constexpr std::size_t kShortScan = 64;
/// Building the index costs about as much as this many scans of the whole list.
constexpr std::size_t kScansPerIndex = 64;

}  // namespace

std::size_t ElementList::find(const ModelElement& element, std::size_t first) const {
  return find(element, first, [&](const ModelElement& entry) { return entry == element; });
}

// Logged writes

void ElementList::insertAt(LoggedWrite write, std::size_t index, ModelElement element) {
  // To close a small gap instead would move all the entries again a few changes later.
  if (isFull() && m_gap <= size()) m_slots.reserve(std::max<std::size_t>(2 * m_slots.size(), 1));
  // The reservation may throw, so it comes before the change; put may not, and relies on the room
  // made here or on a gap it can use or close.
  put(index, std::move(element));
  write.record([this, index] { take(index); });
}

void ElementList::assignAt(LoggedWrite write, std::size_t index,
                           const ModelElement& element) noexcept {
  // The capture runs the exchange, so the change is made before its undo is recorded.
  write.record(
      [this, index, old = exchange(index, element)]() mutable { exchange(index, std::move(old)); });
}

void ElementList::swap(LoggedWrite write, std::size_t left, std::size_t right) noexcept {
  // The inner exchange takes a copy of the left entry and hands the right one to the outer. Run a
  // second time it restores both, so it is its own undo.
  const auto swapEntries = [this, left, right] { exchange(left, exchange(right, (*this)[left])); };
  swapEntries();
  write.record(swapEntries);
}

void ElementList::eraseAt(LoggedWrite write, std::size_t index) noexcept {
  write.record([this, index, old = take(index)]() mutable { put(index, std::move(old)); });
}

void ElementList::eraseAll(LoggedWrite write, Taken taken) noexcept {
  m_index.reset();
  // Swapping leaves empty handles in the slots and the entries in taken, which must not be empty
  // itself. Without 1 and 3, a b c d e becomes a _ c _ e and then a c e.
  for (auto& [index, element] : taken) std::swap(element, m_slots[m_gap + index]);
  const auto first = m_slots.begin() + m_gap + taken.front().first;
  m_slots.erase(std::remove(first, m_slots.end(), ModelElement()), m_slots.end());
  write.record([this, taken = std::move(taken)]() mutable { putBack(taken); });
}

// The slots. None is ever given up, so whatever is put back finds room.

void ElementList::put(std::size_t index, ModelElement element) noexcept {
  if (m_gap == 0 && index < size() / 2) openGap();
  if (m_gap > 0 && index <= size() / 2) {
    // With a gap of 4 and index 2, slots 4 and 5 move to 3 and 4, the element goes to slot 5, and
    // the gap is 3.
    const auto front = m_slots.begin() + m_gap--;
    *std::move(front, front + index, front - 1) = std::move(element);
    return m_index.reset();
  }
  // An append keeps the index: the new slot is not below its end, so the next prepareIndex enters
  // it.
  if (index < size()) m_index.reset();
  if (isFull()) closeGap();
  m_slots.insert(m_slots.begin() + m_gap + index, std::move(element));
}

ModelElement ElementList::take(std::size_t index) noexcept {
  const std::size_t slot = m_gap + index;
  ModelElement taken = std::move(m_slots[slot]);
  // Taking the first or last entry leaves the others in their slots, so only its own number has to
  // go from the index.
  if (index != 0 && index != size() - 1) m_index.reset();

  const auto place = m_slots.begin() + slot;
  if (index < size() / 2) {
    std::move_backward(m_slots.begin() + m_gap++, place, place + 1);
  } else {
    m_slots.erase(place);
  }
  if (m_index) {
    m_index->table.erase(hashOf(taken), [&](std::size_t number) { return number == slot + 1; });
    // The end may now lie before the first entry or behind the last slot.
    m_index->end = std::clamp(m_index->end, m_gap, m_slots.size());
  }
  return taken;
}

ModelElement ElementList::exchange(std::size_t index, ModelElement element) noexcept {
  // An entry with the same hash keeps its slot number valid.
  if (m_index && hashOf(element) != hashOf((*this)[index])) m_index.reset();
  return std::exchange(m_slots[m_gap + index], std::move(element));
}

void ElementList::putBack(Taken& taken) noexcept {
  closeGap();
  m_index.reset();
  std::size_t kept = m_slots.size();
  m_slots.resize(kept + taken.size());
  // Fills from the back, so no kept entry is overwritten before it has moved. For a c e with b at
  // 1 and d at 3, it places e, d, c, b and stops, as a is already in place.
  for (std::size_t index = m_slots.size(); !taken.empty();) {
    if (--index != taken.back().first) {
      m_slots[index] = std::move(m_slots[--kept]);
      continue;
    }
    m_slots[index] = std::move(taken.back().second);
    taken.pop_back();
  }
}

void ElementList::openGap() noexcept {
  const std::size_t spare = m_slots.capacity() - m_slots.size();
  // Takes half of the spare room, rounded up, but no more slots than there are entries. With 8
  // entries and a capacity of 16 the gap is 4, and the insertion below cannot reallocate.
  m_gap = std::min((spare + 1) / 2, m_slots.size());
  m_index.reset();
  m_slots.insert(m_slots.begin(), m_gap, ModelElement());
}

void ElementList::closeGap() noexcept {
  if (m_gap == 0) return;
  m_index.reset();
  m_slots.erase(m_slots.begin(), m_slots.begin() + std::exchange(m_gap, 0));
}

// The index

void ElementList::countScan(std::size_t length) const {
  if (length < kShortScan) return;
  if (!m_index) m_index = std::make_unique<Index>(Index{.end = m_gap});
  m_index->scanned += length;
}

bool ElementList::prepareIndex() const {
  // For 1000 entries, an index pays once more than 64000 have been passed. After that, only slots
  // appended since the last call are entered.
  if (m_index->table.size() == 0 && m_index->scanned <= kScansPerIndex * size()) return false;
  m_index->table.reserve(size());
  for (std::size_t& slot = m_index->end; slot < m_slots.size(); ++slot) {
    // With a UUID that repeats, only a scan knows which entry is the first.
    if (lookUp(m_slots[slot]) != kNoIndex) {
      m_index.reset();
      return false;
    }
    m_index->table.insert(hashOf(m_slots[slot]), slot + 1);
  }
  return true;
}

std::size_t ElementList::lookUp(const ModelElement& element) const noexcept {
  const std::size_t* const number =
      m_index->table.find(hashOf(element), [](std::size_t) { return true; });
  // Numbers count slots, not indexes, so they survive a growing gap: slot 6 is stored as 7 and
  // gives index 2 with a gap of 4. Only the hash is compared here, and find still applies its
  // predicate.
  return number ? *number - 1 - m_gap : kNoIndex;
}

}  // namespace kd::zero::internal
