// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::expr::hb {

/// The host class "vevidiri.internal.config.expr.BooleanConstant".
struct BooleanConstantWrapper final : kd::zero::hb::HandleWrapper {
  BooleanConstantWrapper() : HandleWrapper(Meta::at<Meta::kBooleanConstant>(), {
      {kAttribute, Meta::at<Meta::kBooleanConstant_Value>()},
  }) {}
};

}  // namespace vevidiri::internal::config::expr::hb
