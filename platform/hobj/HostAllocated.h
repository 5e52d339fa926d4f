// The host's zero-filling allocator, in which class, package and method descriptions live.
#pragma once

#include <cstddef>

#include "fundix/Export.h"

FUNDIX_EXPORT void uzFree(void* memory) noexcept;

namespace hobj {

struct FUNDIX_EXPORT HostAllocated {
  /// Throws `fundix::core::except::bad_alloc()`.
  static void* operator new(std::size_t size);
  static void operator delete(void* memory) noexcept { uzFree(memory); }
};

}  // namespace hobj
