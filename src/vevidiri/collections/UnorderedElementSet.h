// The elements of an unordered many-valued property, each at most once.
#pragma once

#include <utility>

#include "vevidiri/collections/ElementSetCore.h"

namespace kd::zero {

/// An empty or dead element is ignored, and a proxy goes to the proxy table. A walk may remove the
/// element at hand, or any that it has met, and still meets each of the others once.
template <class T>
class UnorderedElementSet final : public ElementSetCore {
 public:
  using Core = ElementSetCore;
  using value_type = T;
  using const_iterator = internal::IndexIterator<UnorderedElementSet, T>;
  using iterator = const_iterator;

  UnorderedElementSet(ModelElement::Impl* owner, meta::Property::Impl* property,
                      meta::Property::Impl* opposite) noexcept
      : ElementSetCore({owner, T::metaClass(), property, opposite}) {}

  iterator begin() const noexcept { return iteratorAt(0); }
  iterator end() const noexcept { return iteratorAt(size()); }
  iterator find(const T& element) const noexcept { return iteratorAt(locate(element)); }
  bool contains(const T& element) const { return genericContains(element); }

  /// The position of the element, or the end if it is no entry; and whether it is new.
  std::pair<iterator, bool> insert(const T& element) {
    const auto [index, inserted] = insertElement(element);
    return {iteratorAt(index), inserted};
  }
  void remove(const T& element) { removeElement(element); }
  /// The position of the element that followed.
  iterator erase(const iterator& position) {
    erase(position, position + 1);
    return position + 1;
  }
  void erase(const iterator& first, const iterator& last) {
    eraseRange(first.indexIn(*this) - firstPosition(), last.indexIn(*this) - firstPosition());
  }

 private:
  friend iterator;

  iterator iteratorAt(std::size_t index) const noexcept { return {*this, firstPosition() + index}; }
  T at(std::size_t position) const {
    return uncheckedCast<T>(elementAt(position - firstPosition()));
  }
};

}  // namespace kd::zero
