// The generator's command line.
#include <iostream>
#include <string_view>

#include "Generate.h"

int main(int argc, char** argv) {
  const bool checkOnly = argc == 3 && std::string_view(argv[2]) == "--check";
  if (argc != 2 && !checkOnly) {
    std::cerr << "usage: modelgen <project root> [--check]\n";
    return 2;
  }
  // The templates directory is not given here, so its default initializer derives it from the root
  // just set.
  return modelgen::generate({.root = argv[1], .checkOnly = checkOnly}, std::cerr);
}
