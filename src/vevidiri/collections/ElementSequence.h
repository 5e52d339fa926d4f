// The elements of an ordered many-valued property.
#pragma once

#include <cstddef>

#include "vevidiri/collections/ElementSequenceCore.h"

namespace kd::zero {

/// An empty or dead element is ignored, and so is a second occurrence in a unique sequence; only
/// `replace` reports them. A position that lies outside throws `std::out_of_range`.
template <class T>
class ElementSequence final : public ElementSequenceCore {
 public:
  using Core = ElementSequenceCore;
  using value_type = T;
  using const_iterator = internal::IndexIterator<ElementSequence, T>;
  using iterator = const_iterator;

  ElementSequence(ModelElement::Impl* owner, bool unique, meta::Property::Impl* property,
                  meta::Property::Impl* opposite) noexcept
      : ElementSequenceCore({owner, T::metaClass(), property, opposite}, unique) {}

  iterator begin() const noexcept { return {*this, 0}; }
  iterator end() const noexcept { return {*this, size()}; }
  T at(std::size_t index) const { return uncheckedCast<T>(elementAt(index)); }
  T operator[](std::size_t index) const { return at(index); }

  /// False for a proxy. With a single-valued opposite, that end answers and nothing is searched.
  bool contains(const T& element) const { return containsElement(element); }
  /// Resolves the places that it passes, so a proxy to `element` matches.
  iterator find(const iterator& first, const iterator& last, const T& element) const {
    return {*this, locate(element, first.indexIn(*this), last.indexIn(*this))};
  }
  iterator find(const T& element) const { return {*this, locate(element)}; }

  void add(const T& element) { addElement(element); }
  /// The position at which the element now stands, or the end if it is not live.
  iterator insert(const iterator& position, const T& element) {
    return {*this, insertElement(position.indexIn(*this), element)};
  }
  /// Raises `CannotAddNonExistentObject` or `CannotAddSecondObject` where `add` is silent.
  void replace(const iterator& position, const T& element) {
    replaceElement(position.indexIn(*this), element);
  }
  /// Removes the first occurrence.
  void remove(const T& element) { removeElement(element); }
  /// The position of the element that followed.
  iterator erase(const iterator& position) {
    genericRemoveAt(position.indexIn(*this));
    return position;
  }
  void erase(const iterator& first, const iterator& last) {
    eraseRange(first.indexIn(*this), last.indexIn(*this));
  }
};

namespace internal {

template <class T>
using SequenceIterator = IndexIterator<ElementSequence<T>, T>;

}  // namespace internal
}  // namespace kd::zero
