/*
 * Backs the descriptions' operators with calloc and free, and reports exhaustion as the host's
 * bad_alloc.
 */
#include "hobj/HostAllocated.h"

#include <cstdlib>

#include "fundix/BadAlloc.h"

void uzFree(void* memory) noexcept { std::free(memory); }

void* hobj::HostAllocated::operator new(std::size_t size) {
  void* memory = std::calloc(1, size);
  if (!memory) throw fundix::core::except::bad_alloc();
  return memory;
}
