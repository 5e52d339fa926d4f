// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::data::hb {

/// The host class "vevidiri.internal.config.data.BooleanParamData".
struct BooleanParamDataWrapper final : kd::zero::hb::HandleWrapper {
  BooleanParamDataWrapper() : HandleWrapper(Meta::at<Meta::kBooleanParamData>(), {
      {kAttribute, Meta::at<Meta::kBooleanParamData_Value>()},
      {kPrimitive, Meta::at<Meta::kBooleanParamData_AllowedValues>()},
  }) {}
};

}  // namespace vevidiri::internal::config::data::hb
