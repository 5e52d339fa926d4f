/*
 * Replaces the global operator new and delete with versions over malloc and free that number each
 * request, so a test can read the count and have one chosen request fail.
 */
#include "collections/Allocations.h"

#include <cstdlib>
#include <new>

namespace collections::allocations {
namespace {

std::size_t made = 0;
std::size_t doomed = 0;

void* allocate(std::size_t size) noexcept { return ++made == doomed ? nullptr : std::malloc(size); }

}  // namespace

std::size_t count() noexcept { return made; }

// With made at 10 and successes at 2, doomed becomes 13, so requests 11 and 12 still succeed.
Failure::Failure(std::size_t successes) noexcept { doomed = made + successes + 1; }

Failure::~Failure() { doomed = 0; }

}  // namespace collections::allocations

void* operator new(std::size_t size) {
  void* const memory = collections::allocations::allocate(size);
  if (!memory) throw std::bad_alloc();
  return memory;
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return collections::allocations::allocate(size);
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
