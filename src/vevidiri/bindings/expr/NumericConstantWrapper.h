// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::expr::hb {

/// The host class "vevidiri.internal.config.expr.NumericConstant".
struct NumericConstantWrapper final : kd::zero::hb::HandleWrapper {
  NumericConstantWrapper() : HandleWrapper(Meta::at<Meta::kNumericConstant>(), {
      {kAttribute, Meta::at<Meta::kNumericConstant_Value>()},
  }) {}
};

}  // namespace vevidiri::internal::config::expr::hb
