// The driver as libFuzzer's target.
#include <cstdlib>
#include <iostream>

#include "driver/Driver.h"
#include "driver/FailingAllocator.h"

// libFuzzer needs memory to save the input of a crash, so every crash goes through a sanitizer's
// hook. NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" const char* __asan_default_options() { return "handle_abort=1"; }
extern "C" void __asan_on_error() { driver::MemoryLimit::lift(); }
extern "C" void __ubsan_on_report() { driver::MemoryLimit::lift(); }
// NOLINTEND(bugprone-reserved-identifier)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static driver::Tally tally;
  if (driver::run({bytes, size}, tally).empty()) return 0;
  const std::string fault = driver::run({bytes, size}, tally, {.trace = &std::cerr});
  std::cerr << '\n' << fault << '\n';
  std::abort();
}
