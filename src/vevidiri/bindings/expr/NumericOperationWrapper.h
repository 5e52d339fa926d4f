// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::expr::hb {

/// The host class "vevidiri.internal.config.expr.NumericOperation".
struct NumericOperationWrapper final : kd::zero::hb::HandleWrapper {
  NumericOperationWrapper() : HandleWrapper(Meta::at<Meta::kNumericOperation>(), {
      {kAttribute, Meta::at<Meta::kNumericOperation_Value>()},
  }) {}
};

}  // namespace vevidiri::internal::config::expr::hb
