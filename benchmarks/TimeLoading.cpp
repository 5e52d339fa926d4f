// Prints the milliseconds that a fresh process takes to load the library and call its entry point.
#include <chrono>
#include <cstdio>

#include <dlfcn.h>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("Usage: time_loading LIBRARY\n", stderr);
    return 2;
  }

  const auto start = std::chrono::steady_clock::now();
  void* const library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  void* const entry = library ? dlsym(library, "KrInitialize_vevidiri_config_datamodel") : nullptr;
  if (!entry) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 1;
  }
  reinterpret_cast<void (*)()>(entry)();

  const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
  std::printf("%f\n", taken.count());
}
