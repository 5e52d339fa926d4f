// A program of its own that does not link the library, so that nothing is built before the test.
#include <chrono>
#include <future>
#include <thread>

#include <dlfcn.h>
#include <gtest/gtest.h>

#include "vevidiri_form/meta/MetaPackageVevidiri_form_datamodel.h"
#include "vevidiri_utils/meta/MetaPackageVevidiri_utils_datamodel.h"

namespace kd::zero::meta {
namespace {

const void* loadConfigMetamodel() {
  void* const library = dlopen(CONFIG_DATAMODEL_LIBRARY, RTLD_NOW);
  void* const getInstance =
      library ? dlsym(library, "_ZN36MetaPackageVevidiri_config_datamodel11getInstanceEv")
              : nullptr;
  return getInstance ? reinterpret_cast<const void* (*)()>(getInstance)() : nullptr;
}

TEST(FirstUseConcurrency, ThreadsThatRaceForTheMetamodelsGetTheSameOnes) {
  const auto start = [](auto function) {
    auto result = std::async(std::launch::async, function);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return result;
  };
  // The threads queue up behind the lock, the importing model's first. If that one took the lock
  // before it asked for its siblings, it would wait for their threads for ever.
  MetaRegistry& registry = *MetaRegistry::getInstance();
  std::unique_lock gate(registry.getMutex());
  auto config = start(loadConfigMetamodel);
  auto form = start(MetaPackageVevidiri_form_datamodel::getInstance);
  auto utils = start(MetaPackageVevidiri_utils_datamodel::getInstance);
  auto configAgain = start(loadConfigMetamodel);
  gate.unlock();

  const void* const instance = config.get();
  ASSERT_NE(instance, nullptr);
  EXPECT_EQ(configAgain.get(), instance);
  EXPECT_EQ(utils.get(), MetaPackageVevidiri_utils_datamodel::getInstance());
  const auto metadata = registry.getType(u"vevidiri.internal.config.runtime.Metadata").as<Class>();
  ASSERT_TRUE(metadata);
  EXPECT_EQ(metadata->getSuperclass(),
            form.get()->slot(MetaPackageVevidiri_form_datamodel::kTransportableValue));
}

}  // namespace
}  // namespace kd::zero::meta
