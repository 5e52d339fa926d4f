// The elements of a many-valued property, each under the value of its key property.
#pragma once

#include <iterator>
#include <map>
#include <string>
#include <type_traits>
#include <utility>

#include "vevidiri/collections/ElementMapCore.h"

namespace kd::zero {

/// An empty or dead element is ignored, and a proxy goes to the proxy table.
template <class K, class T>
class ElementMap final : public ElementMapCore {
  static_assert(std::is_same_v<K, std::u16string>, "a key property is a String");

 public:
  class const_iterator;
  using iterator = const_iterator;
  using value_type = std::pair<K, T>;

  ElementMap(ModelElement::CollectionPrivateTag, KeyFunction keyFunction, ModelElement::Impl* owner,
             meta::Property::Impl* property, meta::Property::Impl* opposite) noexcept
      : ElementMapCore({owner, T::metaClass(), property, opposite}, keyFunction) {}

  iterator begin() const noexcept { return {*this, entries().begin()}; }
  iterator end() const noexcept { return {*this, entries().end()}; }
  iterator find(const T& element) const { return {*this, locate(element)}; }
  /// An empty handle for an absent key: it never inserts.
  T operator[](const K& key) const { return uncheckedCast<T>(findStored(key)); }

  /// The element that is already stored under its key is no collision.
  void insert(const T& element, CollisionResolution resolution = REPORT_COLLISION) {
    insertElement(element, resolution);
  }
  /// The position of the entry that followed.
  iterator erase(const iterator& position) {
    if (position.in(*this) == entries().end()) internal::raiseBadPosition();
    const iterator next = std::next(position);
    erase(position, next);
    return next;
  }
  void erase(const iterator& first, const iterator& last) {
    eraseRange(first.in(*this), last.in(*this));
  }
};

/// Yields pairs of key and element, in the order of the keys. It lasts as long as its entry.
template <class K, class T>
class ElementMap<K, T>::const_iterator {
 public:
  using iterator_category = std::bidirectional_iterator_tag;
  using value_type = std::pair<const K&, T>;
  using difference_type = std::ptrdiff_t;
  using reference = value_type;
  using pointer = internal::Arrow<reference>;

  const_iterator() = default;

  reference operator*() const { return {m_position->first, uncheckedCast<T>(m_position->second)}; }
  pointer operator->() const { return {**this}; }

  const_iterator& operator++() noexcept {
    ++m_position;
    return *this;
  }
  const_iterator& operator--() noexcept {
    --m_position;
    return *this;
  }
  const_iterator operator++(int) noexcept { return {*m_map, m_position++}; }
  const_iterator operator--(int) noexcept { return {*m_map, m_position--}; }
  bool operator==(const const_iterator&) const = default;

 private:
  friend ElementMap;

  const_iterator(const ElementMap& map, Position position) noexcept
      : m_map(&map), m_position(position) {}

  Position in(const ElementMap& map) const {
    if (m_map != &map) internal::raiseBadPosition();
    return m_position;
  }

  const ElementMap* m_map = nullptr;
  Position m_position;
};

// A map is one class, which also goes by the names of its layers.
template <class K, class T, class Container = std::map<K, T>>
using ElementMapBase = ElementMap<K, T>;
template <class K, class T, class Container = std::map<K, T>>
using ReferenceAssociativeContainer = ElementMap<K, T>;

}  // namespace kd::zero
