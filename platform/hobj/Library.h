// A plug-in of the host: a shared library "libNAME.so" with the entry points KrInitialize_NAME and
// KrTerminate_NAME.
#pragma once

#include <memory>
#include <string>

#include "fundix/Export.h"

namespace hobj {

/// Keeps a library loaded. Drop every object of its classes before the last `Library` of it goes.
class FUNDIX_EXPORT Library {
 public:
  /// Loads the library and calls its KrInitialize. Raises "CannotLoad" or "NoEntryPoint".
  explicit Library(const std::string& path);
  Library(Library&&) noexcept = default;
  Library& operator=(Library&&) = delete;
  /// Calls its KrTerminate and unloads it.
  ~Library();

 private:
  struct Unload {
    void operator()(void* handle) const noexcept;
  };

  std::unique_ptr<void, Unload> m_handle;
  void (*m_terminate)() = nullptr;
};

}  // namespace hobj
