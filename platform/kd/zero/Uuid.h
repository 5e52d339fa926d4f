// The identity of an element: its text form and its hash.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <boost/uuid/uuid.hpp>

#include "fundix/Boost.h"
#include "fundix/Export.h"

namespace kd::zero {

using Uuid = zqboost::uuids::uuid;

/// The 36 characters of the canonical form, in lower case.
FUNDIX_EXPORT std::string toString(const Uuid& uuid);

/// Reads exactly the canonical form, in either case.
FUNDIX_EXPORT std::optional<Uuid> parseUuid(std::string_view text);

namespace services::hashers {

/// Spreads every bit of `word` over the whole result.
constexpr std::uint64_t scramble(std::uint64_t word) noexcept {
  constexpr std::uint64_t kOdd = 0xD6E8FEB86659FD93;
  word = (word ^ word >> 32) * kOdd;
  word = (word ^ word >> 32) * kOdd;
  return word ^ word >> 32;
}

template <class T, class = void>
struct KD0Hasher : std::hash<T> {};

/// Callers may number their UUIDs, so no part of one is taken to be random.
template <>
struct KD0Hasher<Uuid, void> {
  std::size_t operator()(const Uuid& uuid) const noexcept {
    std::uint64_t halves[2];
    std::memcpy(halves, uuid.begin(), sizeof halves);
    return scramble(scramble(halves[0]) ^ halves[1]);
  }
};

}  // namespace services::hashers
}  // namespace kd::zero
