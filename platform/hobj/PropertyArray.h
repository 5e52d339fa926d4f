// How native code keeps a host array in a property: as a copy of its own, freed by the host.
#pragma once

#include <cstddef>
#include <memory>

#include "fundix/Export.h"
#include "qx/Fwd.h"

namespace hobj {

struct FUNDIX_EXPORT property_array_deleter {
  void operator()(qxArray* array) const noexcept;
};

using PropertyArray = std::unique_ptr<qxArray, property_array_deleter>;

/// How many copies made for properties have not been freed yet, in the whole process.
FUNDIX_EXPORT std::ptrdiff_t livePropertyArrays() noexcept;

}  // namespace hobj

/// A copy of `array`, or null for null. It shares handle objects, so it may keep elements alive.
FUNDIX_EXPORT hobj::PropertyArray omCopyArrayForPropertyContainment(const qxArray* array);
