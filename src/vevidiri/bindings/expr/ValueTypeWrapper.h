// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/KD0EnumInfo.h"
#include "vevidiri/model/expr/ValueType.h"

namespace vevidiri::internal::config::expr::hb {

/// The host class "vevidiri.internal.config.expr.ValueType".
struct ValueTypeWrapper final : kd::zero::hb::KD0EnumInfo {
  ValueTypeWrapper() : KD0EnumInfo(Meta::at<Meta::kValueType>()) {}
};

}  // namespace vevidiri::internal::config::expr::hb
