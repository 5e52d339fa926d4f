// Holds what a test prints against a committed listing, one line for each fact.
#pragma once

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace support {

/// The first few lines in which `actual` differs from the listing at `path`, with their line
/// numbers there, or the empty text. Empty lines and those that open with '#' are not part of the
/// listing.
inline std::string differencesFromListing(const std::string& path,
                                          const std::vector<std::string>& actual) {
  std::ifstream file(path);
  if (!file) return "cannot read " + path + "\n";
  std::vector<std::pair<int, std::string>> listed;
  int number = 0;
  for (std::string line; std::getline(file, line);) {
    ++number;
    if (!line.empty() && line.front() != '#') listed.emplace_back(number, line);
  }

  constexpr int kMostShown = 5;
  std::string differences;
  int shown = 0;
  for (std::size_t at = 0; at < std::max(listed.size(), actual.size()) && shown < kMostShown;
       ++at) {
    const std::string expected = at < listed.size() ? listed[at].second : "(no line)";
    const std::string found = at < actual.size() ? actual[at] : "(no line)";
    if (expected == found) continue;
    const std::string where =
        at < listed.size() ? "line " + std::to_string(listed[at].first) : "after the end";
    differences += where + ": " + expected + "\n  actual: " + found + "\n";
    ++shown;
  }
  return differences;
}

}  // namespace support
