// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#pragma once

#include <cstdint>

namespace vevidiri::internal::config::expr {

/// The type of an expression's value.
enum class ValueType : std::int32_t {
  /// Not known in advance.
  ANY = 0,
  /// A truth value.
  BOOLEAN = 1,
  /// A number.
  NUMBER = 2,
  /// A text.
  STRING = 3,
};

}  // namespace vevidiri::internal::config::expr
