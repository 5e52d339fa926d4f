// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::expr::hb {

/// The host class "vevidiri.internal.config.expr.StringOperation".
struct StringOperationWrapper final : kd::zero::hb::HandleWrapper {
  StringOperationWrapper() : HandleWrapper(Meta::at<Meta::kStringOperation>(), {
      {kAttribute, Meta::at<Meta::kStringOperation_Value>()},
  }) {}
};

}  // namespace vevidiri::internal::config::expr::hb
