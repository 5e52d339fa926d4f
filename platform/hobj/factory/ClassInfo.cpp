/*
 * Derives a class's short name from its full name, and ties releasing a handle to ending its
 * registry binding.
 */
#include "hobj/factory/ClassInfo.h"

#include "hobj/factory/BindingRegistry.h"

namespace hobj::factory {

// Without a dot, `npos + 1` wraps to 0 and the whole name is kept.
HobjFactoryClassInfo::HobjFactoryClassInfo(std::string_view fullName)
    : m_name(fullName.substr(fullName.rfind('.') + 1)), m_fullName(fullName) {}

void HandleClassInfo::releaseInstance(void* instance) const noexcept {
  if (basic::BindingRegistry::remove(instance)) releaseBinding(instance);
}

}  // namespace hobj::factory
