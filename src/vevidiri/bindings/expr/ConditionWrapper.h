// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::expr::hb {

/// The host class "vevidiri.internal.config.expr.Condition".
struct ConditionWrapper final : kd::zero::hb::HandleWrapper {
  ConditionWrapper() : HandleWrapper(Meta::at<Meta::kCondition>(), {
      {kAttribute, Meta::at<Meta::kCondition_Type>()},
      {kAttribute, Meta::at<Meta::kCondition_Key>()},
      {kAttribute, Meta::at<Meta::kCondition_Satisfied>()},
  }) {}
};

}  // namespace vevidiri::internal::config::expr::hb
