// The classes of host arrays, and the C++ types of those that hold numbers.
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "fundix/Export.h"

enum class qxClassID : std::uint8_t {
  Cell = 1,
  Structure = 2,
  Logical = 3,
  Char = 4,
  String = 5,
  Double = 6,
  Object = 7,
  Int8 = 8,
  UInt8 = 9,
  Int16 = 10,
  UInt16 = 11,
  Int32 = 12,
  UInt32 = 13,
  Int64 = 14,
  UInt64 = 15,
  Enumeration = 16,
};

namespace qx {

template <class T, class... Candidates>
concept OneOf = (std::is_same_v<T, Candidates> || ...);

template <class T>
concept Number = OneOf<T, bool, double, std::int8_t, std::uint8_t, std::int16_t, std::uint16_t,
                       std::int32_t, std::uint32_t, std::int64_t, std::uint64_t>;

/// The class of the arrays whose elements are `T`s.
template <Number T>
consteval qxClassID classOf() {
  if (std::is_same_v<T, bool>) return qxClassID::Logical;
  if (std::is_same_v<T, double>) return qxClassID::Double;
  const int amongIntegers = 2 * std::countr_zero(sizeof(T)) + (std::is_signed_v<T> ? 0 : 1);
  return static_cast<qxClassID>(static_cast<int>(qxClassID::Int8) + amongIntegers);
}

/// What host code calls the class: "logical", "int32", "cell".
FUNDIX_EXPORT std::string_view nameOf(qxClassID classID) noexcept;

}  // namespace qx
