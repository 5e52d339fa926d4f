// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#pragma once

#include <cstdint>

#include "vevidiri/framework/EnumBoxing.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::expr {

/// The kind of an expression node.
enum class FUNDIX_EXPORT ExprType : std::int32_t {
  /// A fixed value.
  CONSTANT = 1,
  /// The value of a symbol.
  REFERENCE = 2,
  /// An operator with its operands.
  OPERATION = 3,
  /// A choice between branches.
  CONDITIONAL = 4,
};

inline const kd::zero::meta::Enum& metaTypeOf(ExprType) { return Meta::at<Meta::kExprType>(); }

}  // namespace vevidiri::internal::config::expr
