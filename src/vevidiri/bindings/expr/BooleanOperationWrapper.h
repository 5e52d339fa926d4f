// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::expr::hb {

/// The host class "vevidiri.internal.config.expr.BooleanOperation".
struct BooleanOperationWrapper final : kd::zero::hb::HandleWrapper {
  BooleanOperationWrapper() : HandleWrapper(Meta::at<Meta::kBooleanOperation>(), {
      {kAttribute, Meta::at<Meta::kBooleanOperation_Value>()},
  }) {}
};

}  // namespace vevidiri::internal::config::expr::hb
