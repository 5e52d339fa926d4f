/*
 * Loads a shared library, finds both entry points by the name in its path, runs the first at once
 * and keeps the second for the destructor.
 */
#include "hobj/Library.h"

#include <dlfcn.h>

#include "hobj/Errors.h"

namespace hobj {
namespace {

using namespace component_KORVA::catalog_library;
using EntryPoint = void (*)();

/// "NAME" of "directory/libNAME.so.1".
std::string_view moduleName(std::string_view path) {
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the file name.
  std::string_view file = path.substr(path.rfind('/') + 1);
  if (file.starts_with("lib")) file.remove_prefix(3);
  return file.substr(0, file.find('.'));
}

EntryPoint findEntryPoint(void* handle, const std::string& path, std::string prefix) {
  const std::string& name = prefix.append(moduleName(path));
  void* address = dlsym(handle, name.c_str());
  if (!address) qxErrMsgId(key_NoEntryPoint(path, name));
  return reinterpret_cast<EntryPoint>(address);
}

}  // namespace

Library::Library(const std::string& path) : m_handle(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
  if (!m_handle) qxErrMsgId(key_CannotLoad(path, dlerror()));
  const EntryPoint initialize = findEntryPoint(m_handle.get(), path, "KrInitialize_");
  m_terminate = findEntryPoint(m_handle.get(), path, "KrTerminate_");
  try {
    initialize();
  } catch (...) {
    // The exception may hold the library's code, so the library must outlive it.
    static_cast<void>(m_handle.release());
    throw;
  }
}

Library::~Library() {
  // A moved-from Library has a null handle and leaves termination to its successor. The handle
  // closes after this body, so the code is still loaded here.
  if (m_handle) m_terminate();
}

void Library::Unload::operator()(void* handle) const noexcept { dlclose(handle); }

}  // namespace hobj
