// A dense list of elements with a hash index, which a rollback restores down to its order.
#pragma once

#include <cstddef>
#include <vector>

#include "kd/zero/ProbeTable.h"
#include "vevidiri/collections/IndexIterator.h"
#include "vevidiri/collections/LoggedWrite.h"

namespace kd::zero::internal {

/// The hash is of the UUID, which a proxy shares with its target. No entry is an empty handle.
///
/// An index counts from the present first entry, and a position from the first there ever was. The
/// list shrinks at its front, so the entries behind one that leaves keep their positions.
class ElementTable {
 public:
  std::size_t size() const noexcept { return m_index.size(); }
  std::size_t firstPosition() const noexcept { return m_first; }
  const ModelElement& operator[](std::size_t index) const noexcept {
    return m_ring[slotOf(m_first + index)];
  }
  void appendTo(std::vector<ModelElement>& list) const;
  /// Whether this and `other` each hold one entry, and that the same one.
  bool isSameSingleEntry(const ElementTable& other) const noexcept {
    return size() == 1 && other.size() == 1 && (*this)[0] == other[0];
  }

  /// The index of an entry that has the UUID of `element` and that `matches` accepts, or
  /// `kNoIndex`.
  template <class Predicate>
  std::size_t find(const ModelElement& element, Predicate matches) const {
    const Number* const found = m_index.find(
        hashOf(element), [&](Number number) { return matches(m_ring[slotOf(number - 1)]); });
    return found ? *found - 1 - m_first : kNoIndex;
  }
  std::size_t find(const ModelElement& element) const noexcept {
    return find(element, [&](const ModelElement& entry) { return entry == element; });
  }

  void append(LoggedWrite write, const ModelElement& element);
  /// The first entry moves into the gap, and the entry that followed has `index` from then on.
  void eraseAt(LoggedWrite write, std::size_t index) noexcept;
  void clear(LoggedWrite write);

  ElementTable copy() const;

 private:
  using Number = std::size_t;  // One more than a position: 0 marks a free slot.

  static std::size_t hashOf(const ModelElement& element) noexcept {
    return std::hash<ModelElement>()(element);
  }

  std::size_t slotOf(std::size_t position) const noexcept { return position & (m_ring.size() - 1); }
  void reserve(std::size_t count);
  void put(std::size_t position, ModelElement element) noexcept;
  ModelElement take(std::size_t position) noexcept;
  void swapWithFirst(std::size_t index) noexcept;
  Number& numberOf(std::size_t position) noexcept;

  std::vector<ModelElement> m_ring;  // Its size is a power of two, and never shrinks.
  std::size_t m_first = 0;
  ProbeTable<Number> m_index;
};

}  // namespace kd::zero::internal
