// Replaces the program's `operator new` by one that can be made to fail. Each thread has its own.
#pragma once

#include <cstddef>

namespace driver {

/// While it exists, `granted` allocations succeed and all later ones fail, so a rollback that
/// needs memory is found out too.
class MemoryLimit {
 public:
  static constexpr std::size_t kNone = ~std::size_t(0);

  explicit MemoryLimit(std::size_t granted) noexcept;
  MemoryLimit(const MemoryLimit&) = delete;
  ~MemoryLimit();

  /// Ends this thread's limits for good, so that a crash can be reported.
  static void lift() noexcept;

  bool wasHit() const noexcept { return m_hit; }
  /// Counts one allocation, and tells whether it may succeed.
  bool grant() noexcept;

 private:
  std::size_t m_granted;
  bool m_hit = false;
  MemoryLimit* m_outer;
};

/// The allocations of this thread less its releases.
std::ptrdiff_t blocksInUse() noexcept;

}  // namespace driver
