// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::expr::hb {

/// The host class "vevidiri.internal.config.expr.ExecutableExprValue".
struct ExecutableExprValueWrapper final : kd::zero::hb::HandleWrapper {
  ExecutableExprValueWrapper() : HandleWrapper(Meta::at<Meta::kExecutableExprValue>(), {
      {kAttribute, Meta::at<Meta::kExecutableExprValue_Active>()},
  }) {}
};

}  // namespace vevidiri::internal::config::expr::hb
