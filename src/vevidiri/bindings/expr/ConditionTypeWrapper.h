// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/KD0EnumInfo.h"
#include "vevidiri/model/expr/ConditionType.h"

namespace vevidiri::internal::config::expr::hb {

/// The host class "vevidiri.internal.config.expr.ConditionType".
struct ConditionTypeWrapper final : kd::zero::hb::KD0EnumInfo {
  ConditionTypeWrapper() : KD0EnumInfo(Meta::at<Meta::kConditionType>()) {}
};

}  // namespace vevidiri::internal::config::expr::hb
