// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::expr::hb {

/// The host class "vevidiri.internal.config.expr.StringConstant".
struct StringConstantWrapper final : kd::zero::hb::HandleWrapper {
  StringConstantWrapper() : HandleWrapper(Meta::at<Meta::kStringConstant>(), {
      {kAttribute, Meta::at<Meta::kStringConstant_Value>()},
  }) {}
};

}  // namespace vevidiri::internal::config::expr::hb
