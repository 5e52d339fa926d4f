// The class system on its own, with a toy package: the handle classes toy.Base and toy.Counter,
// and the value class toy.Amount.
#include <atomic>
#include <functional>
#include <thread>

#include <gmock/gmock.h>

#include "hobj/Host.h"
#include "hobj/Objects.h"
#include "hobj/Package.h"
#include "hobj/factory/BindingRegistry.h"
#include "hobj/factory/ClassInfo.h"
#include "hobj/factory/Method.h"
#include "hobj/factory/Property.h"
#include "support/ErrorId.h"

namespace hobj {
namespace {

using factory::basic::BindingRegistry;
using factory::impl::MethodImpl;
using support::errorIdOf;

struct Counter {
  // Must stay the first member: the property made by `addCount` casts the object's address
  // straight to `std::int64_t*`.
  std::int64_t count = 0;
  // The number of live bindings to this object. `announceCounter` raises it and `releaseBinding`
  // lowers it, possibly on different threads, hence the atomic.
  std::atomic<int> references = 0;
};

// The one native object behind all toy.Counter handles. The fixture does not reset its count, so a
// test has to set Count before it relies on a value.
Counter theCounter;
std::atomic<int> initializations;
std::atomic<int> definitions;

// Serves as the constructor of toy.Counter, which ignores its inputs, and can be called directly.
// Announcing an object that is already bound gives an equal handle.
qxArray announceCounter(factory::Inputs = {}) {
  bool newBinding = false;
  qxArray object =
      BindingRegistry::announce(&theCounter, internHostName("toy.Counter"), newBinding);
  // Only a new binding takes a reference, because a binding is released once, however many handles
  // shared it.
  if (newBinding) ++theCounter.references;
  return object;
}

/// A property over the `std::int64_t` that the class's native objects begin with.
void addCount(HCSClass& hostClass, const char* name, bool writable) {
  // Returns a reference, so that reading and writing go through the same accessor. The class name
  // is captured because the cast has to name the class that owns the property, also when the
  // object is of a subclass.
  const auto count = [owner = hostClass.getInternedName()](HCSInterface& object) -> std::int64_t& {
    return *static_cast<std::int64_t*>(object.castToClass(owner));
  };
  const factory::impl::WriteFunction write = [count](HCSInterface& object, const HCSValue& value) {
    count(object) = value.at<std::int64_t>();
  };
  // A null write function is what makes the property read-only.
  hostClass.addProperty(
      factory::impl::adaptProperty(name, 0, "int64 scalar", count, writable ? write : nullptr));
}

struct ToyHandleClass final : factory::HandleClassInfo {
  ToyHandleClass(std::string_view name, std::function<void(HCSClass&)> define)
      : HandleClassInfo(name), m_define(std::move(define)) {}

  void defineMembers(HCSClass& hostClass, const HCSClient*) override { m_define(hostClass); }
  // `getName` gives the name without its package, so this matches the class made as "toy.Base".
  bool isAbstract() const override { return getName() == std::string_view("Base"); }
  // Undoes the increment in `announceCounter`. The pointer can be ignored because `theCounter` is
  // the only object that these classes bind.
  void releaseBinding(void*) const noexcept override { --theCounter.references; }

  std::function<void(HCSClass&)> m_define;
};

// The native value is the bare integer, so the cast in `addCount` fits it as well as it fits a
// Counter.
struct AmountClass final : factory::NonHandleClassInfo<std::int64_t> {
  AmountClass() : NonHandleClassInfo("toy.Amount") {}

  void defineMembers(HCSClass& hostClass, const HCSClient*) override {
    hostClass.addMethod(std::make_unique<factory::impl::HobjConstructor>(hostClass));
    addCount(hostClass, "Count", true);
  }
};

void defineCounter(HCSClass& hostClass) {
  // Counts the runs, which lets tests see that a class is defined on first use and just once per
  // added package.
  ++definitions;
  // The superclass is given by name. toy.Base is added after toy.Counter, so the name has to be
  // resolved later than the class is added.
  hostClass.setSuperclass(internHostName("toy.Base"));
  hostClass.addMethod(
      MethodImpl::overFunction("Counter", {}, {.outputType = "toy.Counter"}, announceCounter));
  hostClass.addMethod(MethodImpl::overFunction(
      "countInputs", {}, {.outputType = "uint64 scalar", .inputTypes = {"any"}},
      [](factory::Inputs inputs) { return inputs.size(); }));
  // Declared without a body: the name is known, but a call ends in MethodWithoutBody rather than
  // UnknownMember.
  hostClass.declareMethod(internHostName("promised"));
}

struct ToyPackage final : HCSPackageInfo {
  const char* getName() const override { return "toy"; }

  void initializePackage(HCSPackage* package) override {
    ++initializations;
    package->addClass(std::make_unique<ToyHandleClass>("toy.Counter", defineCounter));
    // A lookup from inside the initialization must find the class just added, without waiting for
    // the initialization to finish or starting it a second time.
    EXPECT_TRUE(HCSClass::getClass(internHostName("toy.Counter")));
    package->addClass(std::make_unique<ToyHandleClass>("toy.Base", [](HCSClass& hostClass) {
      addCount(hostClass, "Count", true);
      addCount(hostClass, "Reading", false);
    }));
    package->addClass(std::make_unique<AmountClass>());
  }
};

class ToyHost : public testing::Test {
 protected:
  // The members are built before this body runs, so the package has already been added when the
  // tallies are set to 0.
  ToyHost() { initializations = definitions = 0; }

  ~ToyHost() override {
    // The locals of the test are gone by now and have released their handles, so a remaining
    // reference or binding is a leak. The package is withdrawn afterwards, so that the next test
    // starts with a new one.
    EXPECT_EQ(theCounter.references, 0);
    EXPECT_EQ(BindingRegistry::size(), 0U);
    toyPackage.withdraw();
  }

  static HCSPackage& addToyPackage() {
    HCSPackage::addPackage(std::make_unique<ToyPackage>());
    return *HCSPackage::getPackage(internHostName("toy"));
  }

  HCSPackage& toyPackage = addToyPackage();
  Host host;
};

TEST_F(ToyHost, CopiesShareHandlesButNotValues) {
  const qxArray pair =
      Host::concatenate({host.construct("toy.Counter"), host.construct("toy.Amount")});
  EXPECT_EQ(pair.className(), "korva.MixedArray");
  const qxArray counter = Host::objectAt(pair, 0);
  const qxArray amount = Host::objectAt(pair, 1);
  // Taking the array apart and joining the pieces again gives an equal array.
  EXPECT_EQ(Host::concatenate({counter, amount}), pair);

  host.set(counter, "Count", 3.0);
  host.set(amount, "Count", 4.0);
  EXPECT_EQ(host.get(Host::objectAt(pair, 0), "Count"), qxArray(std::int64_t{3}));
  // The amount in `pair` is a copy and keeps its 0, while the counter in `pair` is a handle to the
  // object that was set to 3.
  EXPECT_EQ(host.get(Host::objectAt(pair, 1), "Count"), qxArray(std::int64_t{0}));
  EXPECT_NE(amount, Host::objectAt(pair, 1));
  EXPECT_EQ(announceCounter(), counter);
  EXPECT_EQ(theCounter.references, 1);
}

TEST_F(ToyHost, RefusesWithAClearError) {
  const qxArray counter = host.construct("toy.Counter");
  // Each action must fail with the error named beside it. A constructor cannot be called like a
  // method, nor a method read like a property, and 0.5 is refused because the count is a whole
  // number. The object itself does not count as the input that countInputs asks for.
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] { host.construct("toy.Missing"); }, "UnknownClass"},
      {[&] { host.construct(""); }, "UnknownClass"},
      {[&] { host.construct("toy.Base"); }, "AbstractClass"},
      {[&] { host.get(counter, "countInputs"); }, "UnknownMember"},
      {[&] { host.call(counter, "Counter"); }, "UnknownMember"},
      {[&] { host.literal("toy.Counter", "Count"); }, "UnknownMember"},
      {[&] { host.get({}, "Count"); }, "InvalidHandle"},
      {[&] { host.get(1.0, "Count"); }, "NotOneObject"},
      {[&] {
         // Two copies of one handle are still an array of two.
         host.get(Host::concatenate({counter, counter}), "Count");
       },
       "NotOneObject"},
      {[&] { host.set(counter, "Reading", 1.0); }, "ReadOnlyProperty"},
      {[&] { host.set(counter, "Count", 0.5); }, "ValueDoesNotFit"},
      {[&] { host.set(counter, "Count", {}); }, "ValueDoesNotFit"},
      {[&] { host.set(counter, "Count", "1"); }, "ValueDoesNotFit"},
      {[&] { host.construct("int32", {0.5}); }, "ValueDoesNotFit"},
      {[&] { host.call(counter, "countInputs"); }, "TooFewInputs"},
      {[&] { host.call(counter, "promised"); }, "MethodWithoutBody"},
  };
  for (const auto& [action, key] : cases) EXPECT_EQ(errorIdOf(action), "KORVA:class:" + key);
}

TEST_F(ToyHost, ReplacesDescriptionsUnderLiveObjects) {
  // Adding the package in the fixture did not initialize it; the first use of a class does.
  EXPECT_EQ(initializations, 0);
  const qxArray counter = host.construct("toy.Counter");
  // INT64_MAX has no exact double, so reading it back unchanged shows that the value is not passed
  // through one.
  host.set(counter, "Count", INT64_MAX);
  EXPECT_EQ(definitions, 1);

  // Adding a package under the same name replaces the first. The count survives because it lives
  // in the native object and not in the class description, which is built a second time.
  HCSPackage::addPackage(std::make_unique<ToyPackage>());
  EXPECT_THAT(host.classes("toy"), testing::ElementsAre("toy.Counter", "toy.Base", "toy.Amount"));
  EXPECT_EQ(host.get(counter, "Count"), qxArray(INT64_MAX));
  EXPECT_EQ(initializations, 2);
  EXPECT_EQ(definitions, 2);

  // The handle stays, but its class can no longer be found by name. The fixture withdraws the
  // package once more, so repeating the call must be harmless.
  toyPackage.withdraw();
  EXPECT_EQ(errorIdOf([&] { host.get(counter, "Count"); }), "KORVA:class:UnknownClass");
}

TEST_F(ToyHost, TriesAFailedDefinitionAgainAndRefusesACycle) {
  toyPackage.addClass(std::make_unique<ToyHandleClass>("toy.Flaky", [](HCSClass& hostClass) {
    addCount(hostClass, "Count", true);
    // The first run fails after it has added Count; the second gets past this line and makes the
    // class its own superclass.
    if (++definitions == 1) throw std::bad_alloc();
    hostClass.setSuperclass(hostClass.getInternedName());
  }));
  HCSClass& flaky = HCSClass::requireClass(internHostName("toy.Flaky"));
  EXPECT_THROW(flaky.getMembers(), std::bad_alloc);
  // One member, not two: what the failed run had added was dropped before the second run.
  EXPECT_EQ(flaky.getMembers().size(), 1U);
  // "Other" is not among the class's own members, so the search moves on to the superclass, which
  // is the class itself. Listing its own members did not need that step.
  EXPECT_EQ(errorIdOf([&] { flaky.getProperty("Other"); }), "KORVA:class:CircularInheritance");
}

TEST(Descriptions, AnswerFromTheAttributeWord) {
  const auto method = [](std::uint32_t word) {
    return MethodImpl::overFunction("", {word}, {}, {});
  };
  // Word 0 already means static, visible and locked; set bits take such qualities away. 4098,
  // which is 4096 + 2, loses the first two.
  EXPECT_TRUE(method(0)->isStatic() && method(0)->isVisible() && method(0)->isLocked());
  EXPECT_FALSE(method(4098)->isStatic() || method(4098)->isVisible());
  EXPECT_TRUE(method(520)->doesMethodOverrideAllSignatures());
  EXPECT_EQ(MethodImpl::overMemberFunction("", {4096}, {}, {})->getAttributeWord(), 0U);

  // Three bits hold the access, from bit 6 for a method and from bit 23 for setting a property.
  // For example, 7 << 6 = 448 gives level 1. The bits for setting must leave the access for
  // getting at 0.
  for (const auto& [bits, level] : {std::pair{0U, 0}, {1U, 5}, {7U, 1}, {5U, 2}}) {
    EXPECT_EQ(method(bits << 6)->getExtendedAccess().level, level);
    const auto property = factory::impl::adaptProperty("", bits << 23, "any", {});
    EXPECT_EQ(property->getExtendedSetAccess().level, level);
    EXPECT_EQ(property->getGetAccess(), 0);
  }
}

TEST(Library, NamesWhatIsMissing) {
  Host host;
  EXPECT_THAT([&] { host.load("libmissing.so"); },
              testing::ThrowsMessage<std::exception>(
                  testing::StartsWith("KORVA:library:CannotLoad: The library libmissing.so")));
  // This library loads but lacks the entry point. Its name is built from the file name without
  // "lib" and the endings: libm.so.6 gives KrInitialize_m.
  EXPECT_THAT([&] { host.load("libm.so.6"); },
              testing::ThrowsMessage<std::exception>(testing::HasSubstr("KrInitialize_m.")));
}

using ToyHostConcurrency = ToyHost;

TEST_F(ToyHostConcurrency, DefinesOnceAndBalancesTheReferencesOfASharedObject) {
  {
    // The threads join when the vector is destroyed at the end of this block, so the tallies below
    // are read after all work is done.
    std::vector<std::jthread> threads(4);
    for (std::jthread& thread : threads) {
      thread = std::jthread([this] {
        // Each round makes a handle and drops it at once, so the threads keep binding and
        // releasing the same object at the same time. The fixture's destructor then checks that
        // the references are back at 0.
        for (int i = 0; i < 2000; ++i) host.get(host.construct("toy.Counter"), "Reading");
      });
    }
  }
  EXPECT_EQ(initializations, 1);
  EXPECT_EQ(definitions, 1);
}

}  // namespace
}  // namespace hobj
