// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#pragma once

#include <cstdint>

namespace vevidiri::internal::config::expr {

/// The comparison that a condition makes.
enum class ConditionType : std::int32_t {
  /// Equal to a value.
  EQUAL = 1,
  /// One of a set.
  MEMBER = 2,
  /// None of a set.
  NOT_MEMBER = 3,
  /// Below a bound.
  LESS_THAN = 4,
  /// At most a bound.
  LESS_THAN_EQUAL = 5,
  /// Above a bound.
  GREATER_THAN = 6,
  /// At least a bound.
  GREATER_THAN_EQUAL = 7,
  /// Between two bounds.
  BETWEEN = 8,
};

}  // namespace vevidiri::internal::config::expr
