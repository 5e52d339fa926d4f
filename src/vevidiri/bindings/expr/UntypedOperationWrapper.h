// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::expr::hb {

/// The host class "vevidiri.internal.config.expr.UntypedOperation".
struct UntypedOperationWrapper final : kd::zero::hb::HandleWrapper {
  UntypedOperationWrapper() : HandleWrapper(Meta::at<Meta::kUntypedOperation>(), {
      {kPrimitive, Meta::at<Meta::kUntypedOperation_Value>()},
  }) {}
};

}  // namespace vevidiri::internal::config::expr::hb
