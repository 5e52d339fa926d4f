// Strict reading of numbers.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace modelgen {

/// Empty unless all of `text` is a decimal number that fits.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
  Number number{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc{} || stop != end) return std::nullopt;
  return number;
}

}  // namespace modelgen
