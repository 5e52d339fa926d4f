// A short, fixed share of what scripts/fuzz does at length.
#include <future>
#include <latch>

#include <gtest/gtest.h>

#include "driver/Driver.h"
#include "driver/FailingAllocator.h"
#include "hobj/PropertyArray.h"
#include "hobj/factory/BindingRegistry.h"
#include "vevidiri/config_datamodel.h"

namespace driver {
namespace {

/// The first fault, if any.
std::string runSeeds(std::uint64_t first, std::uint64_t count, Tally& tally, Options options = {}) {
  std::string fault;
  // Stops at the first fault, so that its message is the one returned.
  for (std::uint64_t seed = first; seed < first + count && fault.empty(); ++seed) {
    fault = runSeed(seed, tally, options);
  }
  return fault;
}

TEST(RandomOperations, LoseNothing) {
  Tally tally;
  const std::string fault = runSeeds(0, 300, tally);
  ASSERT_TRUE(fault.empty()) << fault;
  // A run without faults proves little about an operation that never succeeded, so each one must
  // have done so at least once.
  for (const auto& [name, outcomes] : tally.operations) EXPECT_GT(outcomes.succeeded, 0U) << name;
  EXPECT_EQ(hobj::factory::basic::BindingRegistry::size(), 0U);
  EXPECT_EQ(hobj::livePropertyArrays(), 0);
}

TEST(RandomOperations, SurviveTheFailureOfEachAllocationAndLeakNothing) {
  Tally tally;
  // Both rounds use the same seeds, so the second repeats the first and should need no new lasting
  // memory.
  const auto sweep = [&] { return runSeeds(1000, 40, tally, {.sweepAllocations = true}); };
  // The first round also fills the registries, which stay.
  const std::string fault = sweep();
  ASSERT_TRUE(fault.empty()) << fault;
  const std::ptrdiff_t before = blocksInUse();
  sweep();
  EXPECT_EQ(blocksInUse(), before);

  // Shows that the sweep really hit these operations; `at` throws if a name is missing from the
  // tally.
  for (const std::string_view name :
       {"create", "destroy", "set attribute", "set reference", "re-key", "change values", "add",
        "remove", "clear", "insert", "replace", "host set"}) {
    EXPECT_GT(tally.operations.at(name).outOfMemory, 0U) << name;
  }
}

/// What `task(i)` answers on each of 8 threads that start together.
template <class Task>
auto onEightThreads(Task task) {
  constexpr int kThreads = 8;
  using Result = decltype(task(0));
  std::latch start(kThreads);
  std::vector<std::future<Result>> futures;
  for (int i = 0; i < kThreads; ++i) {
    // `async` is required: a deferred task would not start until `get`, and the latch would wait
    // forever for the others. `start` is captured by reference, which holds because all futures
    // are awaited before it goes.
    futures.push_back(std::async(std::launch::async, [&, i] {
      start.arrive_and_wait();
      return task(i);
    }));
  }
  std::vector<Result> results;
  // Answers come in the order of `i`, and an exception from a task is rethrown here.
  for (auto& future : futures) results.push_back(future.get());
  return results;
}

TEST(ModelConcurrency, UnrelatedModelsShareNothingUnguarded) {
  const auto faults = onEightThreads([](int thread) {
    Tally tally;
    // The seeds do not overlap: thread 0 runs 2000 to 2014, thread 7 runs 2700 to 2714. Each
    // thread also has its own tally.
    return runSeeds(2000 + 100 * thread, 15, tally);
  });
  for (const std::string& fault : faults) EXPECT_TRUE(fault.empty()) << fault;
}

TEST(ModelConcurrency, ThreadsThatRaceForAQueryHandleGetTheSameOne) {
  using vevidiri::internal::config::runtime::ParamState;
  // The address tells whether all threads got one object, the property whether it was complete
  // when they saw it.
  const auto seen = onEightThreads(
      [](int) { return std::pair(&ParamState::key(), ParamState::key().getProperty()); });
  for (const auto& [handle, property] : seen) {
    EXPECT_EQ(handle, &ParamState::key());
    EXPECT_EQ(property, ParamState::metaClass()->getProperty(u"Key"));
  }
}

}  // namespace
}  // namespace driver
