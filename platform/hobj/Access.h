// Who may use a member. Level 0 is everybody; the levels 1, 2 and 5 are restrictions.
#pragma once

#include <cstdint>
#include <vector>

#include "hobj/Interned.h"

namespace hobj {

/// An access level with its exceptions.
struct HCSExtendedAccess {
  int level = 0;
  std::vector<HCSInternedBase> classes = {};
  std::vector<HCSInternedBase> packages = {};
};

/// The level that the three bits of `word` from `firstBit` on stand for.
constexpr int accessLevel(std::uint32_t word, int firstBit) noexcept {
  const std::uint32_t bits = word >> firstBit;
  if (bits & 2U) return 1;
  if (bits & 4U) return 2;
  return bits & 1U ? 5 : 0;
}

}  // namespace hobj
