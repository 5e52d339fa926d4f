// The boxing of a `std::vector` or `std::set` of values. The box's type is that of the items.
#pragma once

#include <set>
#include <vector>

#include "kd/zero/Value.h"
#include "vevidiri/framework/HashFold.h"

namespace kd::zero {

template <class Container, ValueFlags kind>
struct ContainerValueTraits {
  using Item = typename Container::value_type;

  static meta::Type type() { return ValueTraits<Item>::type(); }
  /// A managed value is a view of an element's collection, and holds no container.
  static bool accepts(const ValueMeta& meta) {
    return meta.kind == kind && !meta.managed && meta.type == type();
  }
  static Container read(const Value& value) {
    const Container* const payload = value.payload<Container>();
    return payload ? *payload : Container();
  }
  static Value box(const meta::Type& type, Container items) {
    Value value = Value::withPayload<Container, &Value::typeMapperBasedExtractor<Container>>(
        {type, kind}, std::move(items));
    value.setUnmanaged();
    return value;
  }
};

template <class T>
struct ValueTraits<std::vector<T>> : ContainerValueTraits<std::vector<T>, ValueFlags::Sequence> {};
template <class T>
struct ValueTraits<std::set<T>> : ContainerValueTraits<std::set<T>, ValueFlags::SortedSet> {};

template <class T>
struct ContainerHash {
  std::size_t operator()(const auto& items) const {
    HashFold fold;
    for (const T& item : items) fold.add(item);
    return fold.hash();
  }
};

template <class T>
struct PayloadHash<std::vector<T>> : ContainerHash<T> {};
template <class T>
struct PayloadHash<std::set<T>> : ContainerHash<T> {};

/// Boxes single values together. Raises `CannotCastIncompatibleTypes` unless each of them, and
/// `type`, is of the container's item type.
template <class Container>
Value combineValues(const meta::Type& type, const std::vector<Value>& values) {
  Container items;
  if constexpr (requires { items.reserve(0); }) items.reserve(values.size());
  for (const Value& value : values) {
    items.insert(items.end(), value.getValue<typename Container::value_type>());
  }
  Value combined = ValueTraits<Container>::box(type, std::move(items));
  combined.checkCompatible<Container>();
  return combined;
}

}  // namespace kd::zero
