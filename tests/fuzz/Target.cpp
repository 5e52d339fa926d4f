// The driver as libFuzzer's target.
#include <cstdlib>
#include <iostream>

#include "driver/Driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static driver::Tally tally;
  if (driver::run({bytes, size}, tally).empty()) return 0;
  const std::string fault = driver::run({bytes, size}, tally, {.trace = &std::cerr});
  std::cerr << '\n' << fault << '\n';
  std::abort();
}
