// A flat hash table whose memory is under its user's control, as undo requires: only `reserve`
// allocates and nothing shrinks it, so what was erased can always be put back.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <memory>
#include <utility>

namespace kd::zero {

/// Holds small, trivially copyable entries under hashes that the caller computes and that must be
/// well mixed. An entry that tests false marks a free slot.
template <class Entry>
class ProbeTable {
 public:
  std::size_t size() const noexcept { return m_size; }

  /// Makes room for `count` entries in all.
  void reserve(std::size_t count) {
    if (count * 4 <= m_capacity * 3) return;
    ProbeTable grown;
    grown.m_capacity = std::bit_ceil(std::max<std::size_t>(count * 4 / 3 + 1, 4));
    grown.m_slots = std::make_unique<Slot[]>(grown.m_capacity);
    for (std::size_t i = 0; i < m_capacity; ++i) {
      if (m_slots[i].entry) grown.insert(m_slots[i].hash, m_slots[i].entry);
    }
    *this = std::move(grown);
  }

  /// Room must have been reserved.
  void insert(std::size_t hash, Entry entry) noexcept {
    std::size_t i = wrap(hash);
    while (m_slots[i].entry) i = wrap(i + 1);
    m_slots[i] = {hash, entry};
    ++m_size;
  }

  /// The entry with this hash that `matches` accepts, or null.
  template <class Predicate>
  Entry* find(std::size_t hash, Predicate matches) const {
    const std::size_t i = locate(hash, matches);
    return i == m_capacity ? nullptr : &m_slots[i].entry;
  }

  template <class Predicate>
  void erase(std::size_t hash, Predicate matches) noexcept {
    std::size_t hole = locate(hash, matches);
    if (hole == m_capacity) return;
    // Entries that were pushed past the hole move up, so no search stops short of them.
    for (std::size_t i = wrap(hole + 1); m_slots[i].entry; i = wrap(i + 1)) {
      if (wrap(i - m_slots[i].hash) >= wrap(i - hole)) {
        m_slots[std::exchange(hole, i)] = m_slots[i];
      }
    }
    m_slots[hole] = {};
    --m_size;
  }

  template <class Visitor>
  void forEach(Visitor visit) const {
    for (std::size_t i = 0; i < m_capacity; ++i) {
      if (m_slots[i].entry) visit(m_slots[i].entry);
    }
  }

 private:
  struct Slot {
    std::size_t hash = 0;
    Entry entry{};
  };

  std::size_t wrap(std::size_t position) const noexcept { return position & (m_capacity - 1); }

  template <class Predicate>
  std::size_t locate(std::size_t hash, Predicate matches) const {
    if (m_size == 0) return m_capacity;
    for (std::size_t i = wrap(hash); m_slots[i].entry; i = wrap(i + 1)) {
      if (m_slots[i].hash == hash && matches(m_slots[i].entry)) return i;
    }
    return m_capacity;
  }

  std::unique_ptr<Slot[]> m_slots;
  std::size_t m_capacity = 0;
  std::size_t m_size = 0;
};

}  // namespace kd::zero
