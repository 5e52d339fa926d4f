// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::data::hb {

/// The host class "vevidiri.internal.config.data.IntegerArrayParamData".
struct IntegerArrayParamDataWrapper final : kd::zero::hb::HandleWrapper {
  IntegerArrayParamDataWrapper() : HandleWrapper(Meta::at<Meta::kIntegerArrayParamData>(), {
      {kAttribute, Meta::at<Meta::kIntegerArrayParamData_MaxLength>()},
      {kAttribute, Meta::at<Meta::kIntegerArrayParamData_MinLength>()},
      {kPrimitive, Meta::at<Meta::kIntegerArrayParamData_Value>()},
      {kPrimitive, Meta::at<Meta::kIntegerArrayParamData_AllowedValues>()},
  }) {}
};

}  // namespace vevidiri::internal::config::data::hb
