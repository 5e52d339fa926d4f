// Drives two models through a run of operations, good and bad, and checks after each that nothing
// was lost. Some steps are made to fail half way: by a lack of memory, an observer that refuses, or
// a frozen model.
#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace driver {

struct Options {
  /// Attempts every step with its first allocation failing, then its second, and so on.
  bool sweepAllocations = false;
  /// Takes each step as it begins.
  std::ostream* trace = nullptr;
};

/// How the attempts at one operation ended.
struct Outcomes {
  std::size_t succeeded = 0;
  std::size_t refused = 0;
  std::size_t outOfMemory = 0;
  std::size_t vetoed = 0;  ///< By an observer or a frozen model.
};

struct Tally {
  /// With a row for every operation.
  Tally();

  std::size_t steps = 0;
  std::map<std::string_view, Outcomes> operations;
};

std::ostream& operator<<(std::ostream& out, const Tally& tally);

/// The bytes for a run of about 150 steps.
std::vector<std::uint8_t> bytesFor(std::uint64_t seed);

/// The fault that the run met, or the empty text. Runs on different threads share no model.
std::string run(std::span<const std::uint8_t> bytes, Tally& tally, const Options& options = {});

/// The same; but a fault comes with the seed and the steps that led to it.
std::string runSeed(std::uint64_t seed, Tally& tally, Options options = {});

}  // namespace driver
