// The value of a derived property: the elements of class `Sub` in another collection of its owner.
#pragma once

#include <cstddef>
#include <iterator>
#include <utility>

#include "vevidiri/collections/SubsetCore.h"

namespace kd::zero {

/// `Superset` is an `ElementSequence` or an `UnorderedElementSet`, and must outlive the view.
template <class Sub, class Superset>
class SubsettedElementSet final : public SubsetCore<typename Superset::Core> {
  using Base = SubsetCore<typename Superset::Core>;

 public:
  // Declared ahead so that the aliases and the walk's members can name it. Its body follows the
  // class, as it calls back into the view.
  class SubsettedIterator;
  using value_type = Sub;
  using const_iterator = SubsettedIterator;
  using iterator = const_iterator;

  SubsettedElementSet(ModelElement::Impl* owner, meta::Property::Impl* property, Superset& superset,
                      typename Base::Filter filter = {}) noexcept
      : Base({owner, Sub::metaClass(), property}, superset, std::move(filter)) {}

  // Iterators hold an index into the superset, not a rank in the view. If only the elements at 1
  // and 3 match, `begin()` holds 1.
  iterator begin() const { return {*this, this->skipToMatch(0)}; }
  iterator end() const noexcept { return {*this, this->endIndex()}; }
  iterator find(const Sub& element) const { return {*this, this->locate(element)}; }
  bool contains(const Sub& element) const { return this->genericContains(element); }

  void add(const Sub& element) { this->genericAdd(element); }
  void remove(const Sub& element) { this->genericRemove(element); }
  // Both ends must come from this very view. A default-constructed iterator has a null view, so it
  // is refused too.
  void erase(const iterator& first, const iterator& last) {
    if (first.m_view != this || last.m_view != this) internal::raiseBadPosition();
    this->eraseRange(first.m_index, last.m_index);
  }
};

/// Walks in the superset's order. After a change of the superset it may throw `std::out_of_range`.
template <class Sub, class Superset>
class SubsettedElementSet<Sub, Superset>::SubsettedIterator {
 public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = Sub;
  using difference_type = std::ptrdiff_t;
  using reference = Sub;
  using pointer = internal::Arrow<Sub>;

  SubsettedIterator() = default;

  // The class is tested again because the superset may have changed since the index was found, and
  // the cast itself checks nothing.
  Sub operator*() const {
    const ModelElement& element = m_view->elementAt(m_index);
    if (!m_view->conforms(element)) internal::raiseBadPosition();
    return uncheckedCast<Sub>(element);
  }
  // `operator*` returns by value, so there is no stored `Sub` to point at, and the result is
  // wrapped instead.
  pointer operator->() const { return {**this}; }

  // Steps over what does not match: with matches at 1 and 3, going on from 1 asks `skipToMatch(2)`
  // and lands on 3.
  SubsettedIterator& operator++() {
    m_index = m_view->skipToMatch(m_index + 1);
    return *this;
  }
  SubsettedIterator operator++(int) {
    const SubsettedIterator before = *this;
    ++*this;
    return before;
  }
  // Compares the view's address and the index, so iterators of two views differ even at the same
  // element.
  bool operator==(const SubsettedIterator&) const = default;

 private:
  friend SubsettedElementSet;

  SubsettedIterator(const SubsettedElementSet& view, std::size_t index) noexcept
      : m_view(&view), m_index(index) {}

  const SubsettedElementSet* m_view = nullptr;
  std::size_t m_index = 0;
};

}  // namespace kd::zero
