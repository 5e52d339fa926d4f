// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#pragma once

#include <cstdint>

#include "vevidiri/framework/EnumBoxing.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::expr {

/// The type of an expression's value.
enum class FUNDIX_EXPORT ValueType : std::int32_t {
  /// Not known in advance.
  ANY = 0,
  /// A truth value.
  BOOLEAN = 1,
  /// A number.
  NUMBER = 2,
  /// A text.
  STRING = 3,
};

inline const kd::zero::meta::Enum& metaTypeOf(ValueType) { return Meta::at<Meta::kValueType>(); }

}  // namespace vevidiri::internal::config::expr
