// Lets a test count this program's allocations, and make one of them fail.
#pragma once

#include <cstddef>

namespace collections::allocations {

std::size_t count() noexcept;

/// While it exists, the allocation after the next `successes` throws `std::bad_alloc`.
class Failure {
 public:
  explicit Failure(std::size_t successes) noexcept;
  Failure(const Failure&) = delete;
  ~Failure();
};

}  // namespace collections::allocations
