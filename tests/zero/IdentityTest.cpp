/*
 * Checks that identifiers parse from one spelling only, and holds the probe table against a
 * std::set that goes through the same insertions and removals.
 */
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "kd/zero/ProbeTable.h"
#include "kd/zero/Uuid.h"

namespace kd::zero {
namespace {

TEST(Uuid, OnlyTheCanonicalFormParses) {
  EXPECT_EQ(toString(*parseUuid("64B8F0EF-1e08-30f5-8933-00ea2afd1b89")),
            "64b8f0ef-1e08-30f5-8933-00ea2afd1b89");
  // In turn: no text, one digit too few, a digit where a hyphen belongs, a letter beyond f, and a
  // sign in place of the first digit.
  for (const char* text :
       {"", "64b8f0ef-1e08-30f5-8933-00ea2afd1b8", "64b8f0ef01e08-30f5-8933-00ea2afd1b89",
        "64b8f0ef-1e08-30f5-8933-00ea2afd1b8g", "-4b8f0ef-1e08-30f5-8933-00ea2afd1b89"}) {
    EXPECT_FALSE(parseUuid(text)) << text;
  }
}

TEST(ProbeTable, AgreesWithASetWhenHashesCollideAndWrap) {
  constexpr unsigned kValues = 60;
  // The sixty values share seven hashes at both ends of the range: 7 gives 0, and 8 gives the
  // largest std::size_t.
  const auto hashOf = [](unsigned value) { return std::size_t{0} - value % 7; };
  const auto is = [](unsigned value) { return [=](unsigned other) { return other == value; }; };
  ProbeTable<unsigned> table;
  std::set<unsigned> expected;
  std::minstd_rand random;
  for (int step = 0; step < 2000; ++step) {
    const unsigned value = random() % kValues + 1;
    if (expected.erase(value) != 0) {
      table.erase(hashOf(value), is(value));
    } else {
      expected.insert(value);
      // The set already holds the new value, so this size includes the insertion that follows.
      table.reserve(expected.size());
      table.insert(hashOf(value), value);
    }
    for (unsigned probe = 1; probe <= kValues; ++probe) {
      ASSERT_EQ(table.find(hashOf(probe), is(probe)) != nullptr, expected.contains(probe));
    }
  }
}

}  // namespace
}  // namespace kd::zero
