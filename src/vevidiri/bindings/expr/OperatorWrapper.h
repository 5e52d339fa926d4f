// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/KD0EnumInfo.h"
#include "vevidiri/model/expr/Operator.h"

namespace vevidiri::internal::config::expr::hb {

/// The host class "vevidiri.internal.config.expr.Operator".
struct OperatorWrapper final : kd::zero::hb::KD0EnumInfo {
  OperatorWrapper() : KD0EnumInfo(Meta::at<Meta::kOperator>()) {}
};

}  // namespace vevidiri::internal::config::expr::hb
