#include "hobj/factory/BindingRegistry.h"

#include <mutex>
#include <unordered_map>

#include "hobj/Objects.h"

namespace hobj::factory::basic {
namespace {

struct Binding {
  std::weak_ptr<HCSInterface> object;
  /// More than one while an object is dying on one thread and another thread makes its successor.
  int count = 0;
};

struct Bindings {
  std::mutex mutex;
  std::unordered_map<const void*, Binding> byNative;
};

Bindings& bindings() {
  static Bindings& instance = *new Bindings;
  return instance;
}

std::shared_ptr<HCSInterface> findObject(const void* native) {
  const std::scoped_lock lock(bindings().mutex);
  const auto found = bindings().byNative.find(native);
  return found == bindings().byNative.end() ? nullptr : found->second.object.lock();
}

/// Binds `candidate` and answers it, unless another thread has been faster.
std::shared_ptr<HCSInterface> bind(void* native, const std::shared_ptr<HCSInterface>& candidate) {
  const std::scoped_lock lock(bindings().mutex);
  Binding& binding = bindings().byNative[native];
  if (auto rival = binding.object.lock()) return rival;
  binding.object = candidate;
  ++binding.count;
  candidate->bind(native);
  return candidate;
}

}  // namespace

HCSValue BindingRegistry::announce(void* native, HCSInternedBase className, bool& newBinding) {
  newBinding = false;
  if (!native) return omCreateHOBJEmpty(className);
  if (auto known = findObject(native)) return omCreateHOBJScalar(std::move(known));

  // Nothing may throw once the binding exists: the caller has yet to take its reference.
  const auto candidate = std::make_shared<HCSInterface>(HCSClass::requireClass(className));
  HCSValue value = omCreateHOBJScalar(candidate);
  auto bound = bind(native, candidate);
  if (bound != candidate) return omCreateHOBJScalar(std::move(bound));
  newBinding = true;
  return value;
}

HCSValue BindingRegistry::announceWithoutStoring(const void* value, HCSInternedBase className) {
  auto object = std::make_shared<HCSInterface>(HCSClass::requireClass(className));
  object->assign(value);
  return omCreateHOBJScalar(std::move(object));
}

bool BindingRegistry::remove(const void* native) noexcept {
  const std::scoped_lock lock(bindings().mutex);
  const auto found = bindings().byNative.find(native);
  if (found == bindings().byNative.end()) return false;
  if (--found->second.count == 0) bindings().byNative.erase(found);
  return true;
}

std::size_t BindingRegistry::size() noexcept {
  const std::scoped_lock lock(bindings().mutex);
  return bindings().byNative.size();
}

}  // namespace hobj::factory::basic
