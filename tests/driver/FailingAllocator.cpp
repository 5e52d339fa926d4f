/*
 * Routes the plain and `nothrow` forms of `operator new` and `operator delete` through `malloc`
 * and `free`, where the calling thread's innermost `MemoryLimit` may refuse. Limits form a stack
 * linked by `m_outer`, so they must end in the reverse order of their creation.
 */
#include "driver/FailingAllocator.h"

#include <cstdlib>
#include <new>
#include <utility>

namespace driver {
namespace {

thread_local MemoryLimit* innermostLimit = nullptr;
// Signed, because a thread that releases another's blocks goes below zero.
thread_local std::ptrdiff_t balance = 0;

void* allocate(std::size_t size) noexcept {
  if (innermostLimit && !innermostLimit->grant()) return nullptr;
  ++balance;
  // `malloc(0)` may answer null, which would pass for a lack of memory.
  return std::malloc(size ? size : 1);
}

void release(void* block) noexcept {
  if (block) --balance;
  std::free(block);
}

}  // namespace

MemoryLimit::MemoryLimit(std::size_t granted) noexcept
    : m_granted(granted), m_outer(std::exchange(innermostLimit, this)) {}

MemoryLimit::~MemoryLimit() { innermostLimit = m_outer; }

void MemoryLimit::lift() noexcept { innermostLimit = nullptr; }

bool MemoryLimit::grant() noexcept {
  // With 2 granted, the third call finds 0 and is refused, as are all after it, since the count
  // stays there.
  m_hit = m_granted == 0;
  if (!m_hit) --m_granted;
  return !m_hit;
}

std::ptrdiff_t blocksInUse() noexcept { return balance; }

}  // namespace driver

// All forms are replaced, because those of a sanitizer would not forward to the plain ones.
void* operator new(std::size_t size) {
  if (void* const block = driver::allocate(size)) return block;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return driver::allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return driver::allocate(size);
}
void operator delete(void* block) noexcept { driver::release(block); }
void operator delete[](void* block) noexcept { driver::release(block); }
void operator delete(void* block, std::size_t) noexcept { driver::release(block); }
void operator delete[](void* block, std::size_t) noexcept { driver::release(block); }
