// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#pragma once

#include <cstdint>

namespace vevidiri::internal::config::schema {

/// Which of the texts that a user sees are escaped.
enum class UserFacingStringEscape : std::int32_t {
  /// None.
  ESCAPE_NONE = 0,
  /// Texts that are written out.
  ESCAPE_LITERALS = 1,
  /// Texts that come from a message catalogue.
  ESCAPE_MESSAGES = 2,
};

}  // namespace vevidiri::internal::config::schema
