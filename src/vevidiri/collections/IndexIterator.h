// A position in a collection that is addressed by index. It never points into the storage, so one
// that lies outside or is of another collection throws `std::out_of_range` and is not followed.
#pragma once

#include <compare>
#include <cstddef>
#include <iterator>
#include <type_traits>

#include "fundix/Export.h"

namespace kd::zero::internal {

/// An index that no collection has.
inline constexpr std::size_t kNoIndex = ~std::size_t(0);

[[noreturn]] FUNDIX_EXPORT void raiseBadPosition();

inline void checkIndex(std::size_t index, std::size_t limit) {
  if (index >= limit) raiseBadPosition();
}

inline void checkRange(std::size_t first, std::size_t last, std::size_t size) {
  if (first > last || last > size) raiseBadPosition();
}

/// The result of `operator->` for an iterator that may yield by value.
template <class Reference>
struct Arrow {
  const std::remove_reference_t<Reference>* operator->() const noexcept { return &value; }

  Reference value;
};

/// Reads through `Collection::at`, which returns a `Reference`.
template <class Collection, class Reference>
class IndexIterator {
 public:
  using iterator_category = std::random_access_iterator_tag;
  using value_type = std::remove_cvref_t<Reference>;
  using difference_type = std::ptrdiff_t;
  using reference = Reference;
  using pointer = Arrow<Reference>;

  IndexIterator() = default;
  IndexIterator(const Collection& collection, std::size_t index) noexcept
      : m_collection(&collection), m_index(index) {}

  /// `kNoIndex` for a position of another collection.
  std::size_t indexIn(const Collection& collection) const noexcept {
    return m_collection == &collection ? m_index : kNoIndex;
  }

  reference operator*() const { return m_collection->at(m_index); }
  pointer operator->() const { return {**this}; }
  reference operator[](difference_type steps) const { return *(*this + steps); }

  IndexIterator& operator+=(difference_type steps) noexcept {
    m_index += static_cast<std::size_t>(steps);
    return *this;
  }
  IndexIterator& operator-=(difference_type steps) noexcept { return *this += -steps; }
  IndexIterator& operator++() noexcept { return *this += 1; }
  IndexIterator& operator--() noexcept { return *this -= 1; }
  IndexIterator operator++(int) noexcept { return ++*this - 1; }
  IndexIterator operator--(int) noexcept { return --*this + 1; }

  friend IndexIterator operator+(IndexIterator from, difference_type steps) noexcept {
    return from += steps;
  }
  friend IndexIterator operator+(difference_type steps, IndexIterator from) noexcept {
    return from += steps;
  }
  friend IndexIterator operator-(IndexIterator from, difference_type steps) noexcept {
    return from -= steps;
  }
  difference_type operator-(const IndexIterator& other) const noexcept {
    return static_cast<difference_type>(m_index - other.m_index);
  }

  bool operator==(const IndexIterator& other) const noexcept { return m_index == other.m_index; }
  auto operator<=>(const IndexIterator& other) const noexcept { return m_index <=> other.m_index; }

 private:
  const Collection* m_collection = nullptr;
  std::size_t m_index = 0;
};

}  // namespace kd::zero::internal
