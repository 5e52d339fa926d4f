// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::expr::hb {

/// The host class "vevidiri.internal.config.expr.Operation".
struct OperationWrapper final : kd::zero::hb::HandleWrapper {
  OperationWrapper() : HandleWrapper(Meta::at<Meta::kOperation>(), {
      {kAttribute, Meta::at<Meta::kOperation_Operator>()},
      {kAttribute, Meta::at<Meta::kOperation_Arity>()},
      {kList, Meta::at<Meta::kOperation_Operands>()},
      {kCreateInto, Meta::at<Meta::kOperation_Operands>()},
  }) {}
};

}  // namespace vevidiri::internal::config::expr::hb
