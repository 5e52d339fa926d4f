// What the maps of values and of elements do alike with their keys.
#pragma once

#include <functional>
#include <vector>

#include "kd/zero/Value.h"

namespace kd::zero::internal {

/// Throws `std::bad_function_call` for a map that was given no key function.
template <class KeyFunction, class Keyed>
decltype(auto) applyKeyFunction(KeyFunction* keyOf, const Keyed& keyed) {
  if (!keyOf) throw std::bad_function_call();
  return keyOf(keyed);
}

template <class Map>
std::vector<Value> boxKeys(const Map& map) {
  std::vector<Value> keys;
  keys.reserve(map.size());
  for (const auto& entry : map) keys.push_back(Value::of(entry.first));
  return keys;
}

}  // namespace kd::zero::internal
