// The hash of a value that is made of other values.
#pragma once

#include <cstdint>
#include <functional>

#include <boost/optional/optional.hpp>

#include "fundix/Boost.h"

namespace kd::zero {

/// Folds hashes from left to right, starting from 0. The step is written out because that of
/// `boost::hash_combine` differs between Boost's versions.
class HashFold {
 public:
  template <class T>
  void add(const T& part) {
    constexpr std::uint64_t kMultiplier = 0xc6a4a7935bd1e995;
    std::uint64_t mixed = std::hash<T>()(part) * kMultiplier;
    mixed = (mixed ^ mixed >> 47) * kMultiplier;
    m_hash = (m_hash ^ mixed) * kMultiplier + 0xe6546b64;
  }

  /// An unset optional leaves no mark.
  template <class T>
  void add(const zqboost::optional<T>& part) {
    if (part) add(*part);
  }

  std::uint64_t hash() const noexcept { return m_hash; }

 private:
  std::uint64_t m_hash = 0;
};

}  // namespace kd::zero
