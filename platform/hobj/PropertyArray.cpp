/*
 * Makes and frees the array copies that properties hold, counting each one up when made and down
 * when deleted.
 */
#include "hobj/PropertyArray.h"

#include <atomic>

#include "qx/Array.h"

namespace {

std::atomic<std::ptrdiff_t> liveArrays = 0;

}  // namespace

void hobj::property_array_deleter::operator()(qxArray* array) const noexcept {
  if (array) liveArrays.fetch_sub(1, std::memory_order_relaxed);
  delete array;
}

std::ptrdiff_t hobj::livePropertyArrays() noexcept { return liveArrays; }

hobj::PropertyArray omCopyArrayForPropertyContainment(const qxArray* array) {
  if (!array) return nullptr;
  hobj::PropertyArray copy(new qxArray(*array));
  // Counted after the copy has succeeded, so an exception leaves the count unchanged.
  liveArrays.fetch_add(1, std::memory_order_relaxed);
  return copy;
}
