// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::expr::hb {

/// The host class "vevidiri.internal.config.expr.Ref".
struct RefWrapper final : kd::zero::hb::HandleWrapper {
  RefWrapper() : HandleWrapper(Meta::at<Meta::kRef>(), {
      {kAttribute, Meta::at<Meta::kRef_Symbol>()},
      {kPrimitive, Meta::at<Meta::kRef_Value>()},
      {kAttribute, Meta::at<Meta::kRef_Comparable>()},
      {kPrimitive, Meta::at<Meta::kRef_Subscripts>()},
  }) {}
};

}  // namespace vevidiri::internal::config::expr::hb
