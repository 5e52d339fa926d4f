// Loading, the entry points, and unloading.
#include <fstream>
#include <latch>
#include <thread>

#include <dlfcn.h>

#include "hobj/Objects.h"
#include "hobj/Package.h"
#include "host/HostFixture.h"
#include "kd/zero/Builder.h"
#include "kd/zero/hb/EmptyParentPackage.h"
#include "kd/zero/hb/HostObjects.h"
#include "kd/zero/hb/MetaMarshalerRegistry.h"
#include "kd/zero/meta/MetaRegistry.h"

namespace host_test {
namespace {

using namespace kd::zero;
using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

bool isOurs(std::string_view dottedName) {
  return dottedName.starts_with("vevidiri.internal.config.") ||
         dottedName.starts_with("vevidiri.internal.ext");
}

// Linux lists the files mapped into the current process here, so the library's name appears as
// long as it has not been unloaded.
bool isMapped() {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    if (line.find("libvevidiri_config_datamodel") != std::string::npos) return true;
  }
  return false;
}

std::vector<meta::Type> marshaledTypes() {
  auto types = hb::MetaMarshalerRegistry::getInstance()->getTypes();
  std::erase_if(types, [](const meta::Type& type) { return !isOurs(hb::hostNameOf(type).text()); });
  return types;
}

Names marshaledNames() {
  Names names;
  for (const meta::Type& type : marshaledTypes()) names.push_back(hb::memberNameOf(type));
  return names;
}

Names packageNames() {
  Names names;
  for (const hobj::HCSPackage* package : hobj::HCSPackage::getPackages()) {
    const std::string_view name = package->getInternedName().text();
    if (isOurs(name)) names.emplace_back(name);
  }
  return names;
}

// Shared ownership matters to the callers: a description they keep is not freed, so a later one
// cannot reuse its address and compare equal by chance.
std::shared_ptr<const hobj::HCSPackageInfo> descriptionOfLastPackage() {
  return hobj::HCSPackage::getPackage(hobj::internHostName(kPackages.back()))->getInfo();
}

/// Stands in for a type's marshaler, and notes when it is withdrawn.
struct Witness final : hb::ValueMarshaler {
  Witness(const meta::Type& type, Names& log) : ValueMarshaler(type, ""), withdrawn(log) {}
  // Runs when the registry gives up the marshaler, which makes the log a record of the order of
  // withdrawal.
  ~Witness() override { withdrawn.push_back(hb::memberNameOf(getType())); }

  qxArray toQxArrayTyped(const Value&) const override { return {}; }
  Value fromQxArrayTyped(const qxArray&) const override { return {}; }

  // The log must outlive the library, as entries are added while it is being unloaded.
  Names& withdrawn;
};

/// The library, loaded by hand, so that no entry point has been called.
class Loaded {
 public:
  Loaded() : m_handle(dlopen(LIBRARY_PATH, RTLD_NOW)) {}
  // A copy would close the same handle twice.
  Loaded(const Loaded&) = delete;
  ~Loaded() { dlclose(m_handle); }

  void initialize() const { call("KrInitialize_vevidiri_config_datamodel"); }
  void terminate() const { call("KrTerminate_vevidiri_config_datamodel"); }

 private:
  void call(const char* name) const {
    void* const address = dlsym(m_handle, name);
    ASSERT_NE(address, nullptr) << dlerror();
    reinterpret_cast<void (*)()>(address)();
  }

  void* m_handle;
};

// Needs the library's packages to be registered already: it loads nothing itself, and after
// unloading it fails with UnknownClass.
void useTheModel() {
  const Host host;
  const qxArray model = host.construct("kd.zero.Model");
  const qxArray tag = host.construct(kPackages[2] + ".TagState", {model, init({{"Type", "ROLE"}})});
  host.set(tag, "Help", host.construct("vevidiri.internal.util.DocRef"));
  EXPECT_EQ(host.call(host.get(tag, "Type"), "getLiteral"), qxArray("ROLE"));
  EXPECT_EQ(errorIdOf([&] { host.set(tag, "Type", 1.0); }), kInvalidValue);
}

TEST(Load, UnloadsCompletelyAndLoadsAgain) {
  meta::Class earlier;
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    Names withdrawn;
    meta::Class ref;
    {
      const Loaded library;
      ASSERT_TRUE(isMapped());
      // Loading by itself registers the marshalers, while the packages wait for the first entry
      // call.
      EXPECT_THAT(marshaledNames(),
                  ElementsAre("CompositeEntry", "EnumOption", "ConditionType", "ExprType",
                              "Operator", "ValueType", "TagType", "UserFacingStringEscape",
                              "ControllerDef", "EvalDef", "GlobalNodeRef"));
      EXPECT_THAT(packageNames(), IsEmpty());
      ref = meta::MetaRegistry::getInstance()
                ->getType(u"vevidiri.internal.config.expr.Ref")
                .as<meta::Class>();
      // This handle was still set after the previous round's unloading, and loading the library
      // again turns it false. In round 0 it is false because nothing was assigned yet.
      EXPECT_FALSE(earlier);

      library.initialize();
      // Terminating leaves the packages registered and usable; they go when the library is
      // unloaded.
      library.terminate();
      EXPECT_EQ(packageNames(), kPackages);
      useTheModel();
      // Replaces the library's marshalers by witnesses. This has to follow useTheModel, because a
      // Witness converts whatever it gets to an empty result.
      for (const meta::Type& type : marshaledTypes()) {
        hb::EmptyParentPackage::Registrar::registerTypeMarshaler(
            type, std::make_unique<Witness>(type, withdrawn));
      }
    }
    EXPECT_FALSE(isMapped());
    // Groups leave in the reverse order of their arrival, while the order inside a group stays:
    // CompositeEntry and EnumOption registered first and go last, still in that order.
    EXPECT_THAT(withdrawn, ElementsAre("UserFacingStringEscape", "ControllerDef", "EvalDef",
                                       "GlobalNodeRef", "TagType", "ConditionType", "ExprType",
                                       "Operator", "ValueType", "CompositeEntry", "EnumOption"));
    EXPECT_THAT(packageNames(), IsEmpty());
    EXPECT_EQ(errorIdOf(useTheModel), "KORVA:class:UnknownClass");
    ASSERT_TRUE(ref);
    // The class handle is still set after unloading, but it can no longer build elements.
    EXPECT_EQ(errorIdOf([&] { ref->instantiateBuilder(Model::create()); }), kInvalidValue);
    earlier = ref;
  }
}

TEST(Load, RegistersAgainOnlyInStorageMode) {
  const Loaded library;
  library.initialize();
  const Host host;
  const qxArray model = host.construct("kd.zero.Model");
  const qxArray store = host.construct(kPackages.back() + ".ConfigStore", {model});
  const auto first = descriptionOfLastPackage();
  library.initialize();
  EXPECT_EQ(descriptionOfLastPackage(), first);

  // In this mode a repeated call registers the packages anew. The mode is switched back at once,
  // so that it does not affect later calls.
  omSetHobjUsingUSM(true);
  library.initialize();
  omSetHobjUsingUSM(false);
  EXPECT_NE(descriptionOfLastPackage(), first);
  EXPECT_EQ(host.classes(kPackages.back()).size(), 3U);
  // The store was made under the earlier registration and must keep working under the new one.
  host.set(store, "Version", 2);
  EXPECT_EQ(host.get(store, "Version"), qxArray(std::uint64_t{2}));
}

TEST(LoadConcurrency, FirstEntryCallsRegisterOnceAndModelsWorkSideBySide) {
  const Loaded library;
  std::vector<std::shared_ptr<const hobj::HCSPackageInfo>> seen(8);
  // Holds the eight threads until the last one is ready, so that their first entry calls meet.
  std::latch start(std::ssize(seen));
  {
    std::vector<std::jthread> threads;
    // Each thread writes just its own slot of seen, so no lock is needed. The threads are joined
    // at the end of the block, before the slots are compared.
    for (auto& description : seen) {
      threads.emplace_back([&] {
        start.arrive_and_wait();
        library.initialize();
        description = descriptionOfLastPackage();
        for (int i = 0; i < 20; ++i) useTheModel();
      });
    }
  }
  EXPECT_THAT(seen, testing::Each(descriptionOfLastPackage()));
}

}  // namespace
}  // namespace host_test
