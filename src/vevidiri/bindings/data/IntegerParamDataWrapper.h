// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::data::hb {

/// The host class "vevidiri.internal.config.data.IntegerParamData".
struct IntegerParamDataWrapper final : kd::zero::hb::HandleWrapper {
  IntegerParamDataWrapper() : HandleWrapper(Meta::at<Meta::kIntegerParamData>(), {
      {kAttribute, Meta::at<Meta::kIntegerParamData_Value>()},
      {kPrimitive, Meta::at<Meta::kIntegerParamData_AllowedValues>()},
  }) {}
};

}  // namespace vevidiri::internal::config::data::hb
