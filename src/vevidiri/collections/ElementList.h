// The entries of a sequence, kept so that work on all of them, one at a time, stays linear.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "kd/zero/ProbeTable.h"
#include "vevidiri/collections/IndexIterator.h"
#include "vevidiri/collections/LoggedWrite.h"

namespace kd::zero::internal {

/// A change costs its distance from the nearer end. A search scans, until a long list has been
/// scanned so often that an index pays. No entry is an empty handle.
class ElementList {
 public:
  ElementList() = default;
  explicit ElementList(std::span<const ModelElement> entries)
      : m_slots(entries.begin(), entries.end()) {}

  std::span<const ModelElement> entries() const noexcept {
    return std::span(m_slots).subspan(m_gap);
  }
  std::size_t size() const noexcept { return m_slots.size() - m_gap; }
  const ModelElement& operator[](std::size_t index) const noexcept {
    return m_slots[m_gap + index];
  }
  void reserve(std::size_t count) { m_slots.reserve(m_gap + count); }

  /// The first index from `first` on whose entry `matches` accepts, or `kNoIndex`. It may only
  /// accept entries that have the UUID of `element`, as a proxy has that of its target.
  template <class Predicate>
  std::size_t find(const ModelElement& element, std::size_t first, Predicate matches) const;
  std::size_t find(const ModelElement& element, std::size_t first = 0) const;

  void insertAt(LoggedWrite write, std::size_t index, ModelElement element);
  void assignAt(LoggedWrite write, std::size_t index, const ModelElement& element) noexcept;
  void swap(LoggedWrite write, std::size_t left, std::size_t right) noexcept;
  void eraseAt(LoggedWrite write, std::size_t index) noexcept;
  /// Drops the entries from `first` on whose index `goes` accepts, in one pass.
  template <class Predicate>
  void eraseIf(LoggedWrite write, std::size_t first, Predicate goes);

 private:
  /// Slots by UUID. It is only a cache: a change that moves entries, or its undoing, drops it.
  struct Index {
    std::size_t scanned = 0;          // The entries that searches have passed without its help.
    std::size_t end = 0;              // The slots from here on have yet to be entered.
    ProbeTable<std::size_t> table{};  // One more than each slot: 0 marks a free place.
  };
  /// Entries with their indexes, in ascending order.
  using Taken = std::vector<std::pair<std::size_t, ModelElement>>;

  static std::size_t hashOf(const ModelElement& element) noexcept {
    return std::hash<ModelElement>()(element);
  }

  /// Whether there is no slot to spare behind the last entry.
  bool isFull() const noexcept { return m_slots.size() == m_slots.capacity(); }
  /// There must be a slot to spare at one end.
  void put(std::size_t index, ModelElement element) noexcept;
  ModelElement take(std::size_t index) noexcept;
  ModelElement exchange(std::size_t index, ModelElement element) noexcept;
  void eraseAll(LoggedWrite write, Taken taken) noexcept;
  void putBack(Taken& taken) noexcept;
  void openGap() noexcept;
  void closeGap() noexcept;

  void countScan(std::size_t length) const;
  /// Brings the index up to date if it pays, and tells whether it can answer.
  bool prepareIndex() const;
  /// The one index whose entry may have the UUID of `element`, or `kNoIndex`.
  std::size_t lookUp(const ModelElement& element) const noexcept;

  std::vector<ModelElement> m_slots;
  std::size_t m_gap = 0;  // The empty slots before the first entry.
  mutable std::unique_ptr<Index> m_index;
};

template <class Predicate>
std::size_t ElementList::find(const ModelElement& element, std::size_t first,
                              Predicate matches) const {
  if (m_index && prepareIndex()) {
    const std::size_t index = lookUp(element);
    return index != kNoIndex && index >= first && matches((*this)[index]) ? index : kNoIndex;
  }
  const auto rest = entries().subspan(first);
  const std::size_t passed = std::find_if(rest.begin(), rest.end(), matches) - rest.begin();
  countScan(passed);
  return passed == rest.size() ? kNoIndex : first + passed;
}

template <class Predicate>
void ElementList::eraseIf(LoggedWrite write, std::size_t first, Predicate goes) {
  Taken taken;
  for (std::size_t index = first; index < size(); ++index) {
    if (goes(index)) taken.emplace_back(index, ModelElement());
  }
  if (!taken.empty()) eraseAll(write, std::move(taken));
}

}  // namespace kd::zero::internal
