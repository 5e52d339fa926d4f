/*
 * Throws on behalf of the inline bounds checks in the header.
 */
#include "vevidiri/collections/IndexIterator.h"

#include <stdexcept>

namespace kd::zero::internal {

void raiseBadPosition() { throw std::out_of_range("The position lies outside the collection."); }

}  // namespace kd::zero::internal
