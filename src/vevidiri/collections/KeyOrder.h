// The order of a keyed map's keys.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace kd::zero::internal {

/// By UTF-16 code units, as `<` is. Neighbours in a map tend to share a long start, which this
/// passes a word at a time.
struct KeyOrder {
  bool operator()(std::u16string_view left, std::u16string_view right) const noexcept {
    constexpr std::size_t kStride = 4;
    const std::size_t shared = std::min(left.size(), right.size());
    std::size_t i = 0;
    while (i + kStride <= shared && !std::memcmp(&left[i], &right[i], kStride * sizeof(char16_t))) {
      i += kStride;
    }
    while (i < shared && left[i] == right[i]) ++i;
    return i < shared ? left[i] < right[i] : left.size() < right.size();
  }
};

}  // namespace kd::zero::internal
