// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::expr::hb {

/// The host class "vevidiri.internal.config.expr.ConditionalOperation".
struct ConditionalOperationWrapper final : kd::zero::hb::HandleWrapper {
  ConditionalOperationWrapper() : HandleWrapper(Meta::at<Meta::kConditionalOperation>(), {
      {kElement, Meta::at<Meta::kConditionalOperation_ActiveBranch>()},
      {kList, Meta::at<Meta::kConditionalOperation_Branches>()},
      {kCreateInto, Meta::at<Meta::kConditionalOperation_Branches>()},
  }) {}
};

}  // namespace vevidiri::internal::config::expr::hb
