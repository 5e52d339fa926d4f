// What is wrong with a description, and where.
#pragma once

#include <stdexcept>
#include <string>

namespace modelgen {

struct Location {
  std::string file;  ///< Relative to the project's root.
  int line = 1;
};

/// `what()` is "file:line: message".
class DescriptionError : public std::runtime_error {
 public:
  DescriptionError(const Location& where, const std::string& message)
      : std::runtime_error(where.file + ":" + std::to_string(where.line) + ": " + message) {}
};

inline void require(bool condition, const Location& where, const std::string& message) {
  if (!condition) throw DescriptionError(where, message);
}

inline std::string quoted(const std::string& text) { return "'" + text + "'"; }

}  // namespace modelgen
