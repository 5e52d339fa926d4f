// The generator as a whole: read, resolve, render, and only then touch the project's files.
#pragma once

#include <filesystem>
#include <iosfwd>

namespace modelgen {

struct Options {
  std::filesystem::path root;
  std::filesystem::path templates = root / "tools/modelgen/templates";
  bool checkOnly = false;  ///< Change nothing, and fail if anything would change.
};

/// Writes the files that are missing or outdated and removes those that are no longer generated.
/// Tells `log` what it did or what is wrong, and returns the exit status.
int generate(const Options& options, std::ostream& log);

}  // namespace modelgen
