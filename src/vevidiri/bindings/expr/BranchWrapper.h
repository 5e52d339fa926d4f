// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::expr::hb {

/// The host class "vevidiri.internal.config.expr.Branch".
struct BranchWrapper final : kd::zero::hb::HandleWrapper {
  BranchWrapper() : HandleWrapper(Meta::at<Meta::kBranch>(), {
      {kElement, Meta::at<Meta::kBranch_Condition>()},
      {kElement, Meta::at<Meta::kBranch_Then>()},
  }) {}
};

}  // namespace vevidiri::internal::config::expr::hb
