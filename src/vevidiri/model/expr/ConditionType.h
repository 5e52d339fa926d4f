// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#pragma once

#include <cstdint>

#include "vevidiri/framework/EnumBoxing.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::expr {

/// The comparison that a condition makes.
enum class FUNDIX_EXPORT ConditionType : std::int32_t {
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

inline const kd::zero::meta::Enum& metaTypeOf(ConditionType) {
  return Meta::at<Meta::kConditionType>();
}

}  // namespace vevidiri::internal::config::expr
