// A dense list of elements with a hash index, which a rollback restores down to its order.
#pragma once

#include <cstddef>
#include <vector>

#include "kd/zero/ProbeTable.h"
#include "vevidiri/collections/IndexIterator.h"
#include "vevidiri/collections/LoggedWrite.h"

namespace kd::zero::internal {

/// The index is by UUID, which a proxy shares with its target. No entry is an empty handle.
class ElementTable {
 public:
  const std::vector<ModelElement>& entries() const noexcept { return m_entries; }
  std::size_t size() const noexcept { return m_entries.size(); }

  /// The index of an entry that has the UUID of `element` and that `matches` accepts, or
  /// `kNoIndex`.
  template <class Predicate>
  std::size_t find(const ModelElement& element, Predicate matches) const {
    const Number* const found = m_index.find(
        hashOf(element), [&](Number number) { return matches(m_entries[number - 1]); });
    return found ? *found - 1 : kNoIndex;
  }
  std::size_t find(const ModelElement& element) const noexcept {
    return find(element, [&](const ModelElement& entry) { return entry == element; });
  }

  void append(LoggedWrite write, const ModelElement& element);
  /// The last entry moves into the gap.
  void eraseAt(LoggedWrite write, std::size_t index) noexcept;

  ElementTable copy() const;

 private:
  using Number = std::size_t;  // One more than an index: 0 marks a free slot.

  static std::size_t hashOf(const ModelElement& element) noexcept {
    return std::hash<ModelElement>()(element);
  }

  void push(ModelElement element);
  ModelElement pop() noexcept;
  void swapWithLast(std::size_t index) noexcept;
  Number& numberOf(std::size_t index) noexcept;

  std::vector<ModelElement> m_entries;
  ProbeTable<Number> m_index;
};

}  // namespace kd::zero::internal
