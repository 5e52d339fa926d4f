// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#pragma once

#include <cstdint>

#include "vevidiri/framework/EnumBoxing.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::expr {

/// What an operation does with its operands.
enum class FUNDIX_EXPORT Operator : std::int32_t {
  /// Is equal to.
  EQ = 1,
  /// Differs from.
  NOT_EQ = 2,
  /// Logical negation.
  NOT = 3,
  /// Is greater than.
  GT = 4,
  /// Is at least.
  GT_EQ = 5,
  /// Is less than.
  LT = 6,
  /// Is at most.
  LT_EQ = 7,
  /// Logical or.
  OR = 8,
  /// Logical and.
  AND = 9,
  /// Exclusive or.
  XOR = 10,
  /// Addition.
  PLUS = 11,
  /// Subtraction.
  MINUS = 12,
  /// Is one of.
  MEMBER = 13,
  /// Is none of.
  NOT_MEMBER = 14,
  /// Contains.
  HAS = 15,
  /// Does not contain.
  NOT_HAS = 16,
  /// The number of entries.
  COUNT = 17,
  /// A value under a condition.
  IF_THEN = 18,
  /// Is of a class.
  ISA = 19,
  /// The text of a message.
  MESSAGE = 20,
};

inline const kd::zero::meta::Enum& metaTypeOf(Operator) { return Meta::at<Meta::kOperator>(); }

}  // namespace vevidiri::internal::config::expr
