// Runs the driver on a range of seeds. Usage: drive [--sweep] <first seed> [count]
// A single seed shows its steps as they are taken, which is how to look into a crash.
#include <iostream>

#include "driver/Driver.h"

int main(int count, char** arguments) {
  const bool sweep = count > 1 && arguments[1] == std::string_view("--sweep");
  const std::vector<std::string> numbers(arguments + 1 + sweep, arguments + count);
  if (numbers.empty() || numbers.size() > 2) {
    std::cerr << "Usage: drive [--sweep] <first seed> [count]\n";
    return 2;
  }
  const std::uint64_t first = std::stoull(numbers[0]);
  const std::uint64_t seeds = numbers.size() > 1 ? std::stoull(numbers[1]) : 1;
  const driver::Options options = {.sweepAllocations = sweep,
                                   .trace = seeds == 1 ? &std::cerr : nullptr};

  driver::Tally tally;
  std::size_t faults = 0;
  for (std::uint64_t seed = first; seed - first < seeds; ++seed) {
    std::cerr << "\rSeed " + std::to_string(seed) + " ";
    const std::string fault = driver::runSeed(seed, tally, options);
    if (fault.empty()) continue;
    std::cout << '\n' << fault << '\n' << std::endl;
    ++faults;
  }
  std::cout << '\n' << tally << faults << " faults\n";
  return faults == 0 ? 0 : 1;
}
