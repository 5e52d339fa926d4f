// The elements of an unordered many-valued property, each at most once.
#pragma once

#include <utility>

#include "vevidiri/collections/ElementSetCore.h"

namespace kd::zero {

/// An empty or dead element is ignored, and a proxy goes to the proxy table.
template <class T>
class UnorderedElementSet final : public ElementSetCore {
 public:
  using Core = ElementSetCore;
  using value_type = T;
  using const_iterator = internal::IndexIterator<UnorderedElementSet, T>;
  using iterator = const_iterator;

  UnorderedElementSet(ModelElement::CollectionPrivateTag, ModelElement::Impl* owner,
                      meta::Property::Impl* property, meta::Property::Impl* opposite) noexcept
      : ElementSetCore({owner, T::metaClass(), property, opposite}) {}

  iterator begin() const noexcept { return {*this, 0}; }
  iterator end() const noexcept { return {*this, size()}; }
  iterator find(const T& element) const noexcept { return {*this, locate(element)}; }
  bool contains(const T& element) const { return genericContains(element); }

  /// The position of the element, or the end if it is no entry; and whether it is new.
  std::pair<iterator, bool> insert(const T& element) {
    const auto [index, inserted] = insertElement(element);
    return {iterator(*this, index), inserted};
  }
  void remove(const T& element) { removeElement(element); }
  /// The position from which a walk goes on to meet every element that it has not met yet.
  iterator erase(const iterator& position) {
    erase(position, position + 1);
    return position;
  }
  void erase(const iterator& first, const iterator& last) {
    eraseRange(first.indexIn(*this), last.indexIn(*this));
  }

 private:
  friend iterator;

  T at(std::size_t index) const { return uncheckedCast<T>(elementAt(index)); }
};

}  // namespace kd::zero
