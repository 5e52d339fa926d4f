// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/KD0EnumInfo.h"
#include "vevidiri/model/expr/ExprType.h"

namespace vevidiri::internal::config::expr::hb {

/// The host class "vevidiri.internal.config.expr.ExprType".
struct ExprTypeWrapper final : kd::zero::hb::KD0EnumInfo {
  ExprTypeWrapper() : KD0EnumInfo(Meta::at<Meta::kExprType>()) {}
};

}  // namespace vevidiri::internal::config::expr::hb
