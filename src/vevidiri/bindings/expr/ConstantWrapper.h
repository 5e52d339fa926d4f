// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::expr::hb {

/// The host class "vevidiri.internal.config.expr.Constant".
struct ConstantWrapper final : kd::zero::hb::HandleWrapper {
  ConstantWrapper() : HandleWrapper(Meta::at<Meta::kConstant>(), {}) {}
};

}  // namespace vevidiri::internal::config::expr::hb
