// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::expr::hb {

/// The host class "vevidiri.internal.config.expr.ExprValue".
struct ExprValueWrapper final : kd::zero::hb::HandleWrapper {
  ExprValueWrapper() : HandleWrapper(Meta::at<Meta::kExprValue>(), {
      {kAttribute, Meta::at<Meta::kExprValue_ExprType>()},
      {kAttribute, Meta::at<Meta::kExprValue_StaticType>()},
  }) {}
};

}  // namespace vevidiri::internal::config::expr::hb
