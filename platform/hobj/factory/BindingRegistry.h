// Keeps one host object per native object, so that handles compare equal in host code.
#pragma once

#include <cstddef>

#include "hobj/Fwd.h"
#include "hobj/Interned.h"

namespace hobj::factory::basic {

/// Thread-safe. A class that the host does not know raises "UnknownClass".
class FUNDIX_EXPORT BindingRegistry {
 public:
  /// The handle object of `native`; for null, an empty array of the class. When `newBinding` comes
  /// back true, the caller takes one reference for the class's `releaseInstance` to give back.
  static HCSValue announce(void* native, HCSInternedBase className, bool& newBinding);

  /// A new value object with a copy of `value`. The registry does not remember it.
  static HCSValue announceWithoutStoring(const void* value, HCSInternedBase className);

  /// Ends one binding of `native`. False if it had none.
  static bool remove(const void* native) noexcept;

  /// How many native objects are bound.
  static std::size_t size() noexcept;
};

}  // namespace hobj::factory::basic
