// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::data::hb {

/// The host class "vevidiri.internal.config.data.DoubleArrayParamData".
struct DoubleArrayParamDataWrapper final : kd::zero::hb::HandleWrapper {
  DoubleArrayParamDataWrapper() : HandleWrapper(Meta::at<Meta::kDoubleArrayParamData>(), {
      {kAttribute, Meta::at<Meta::kDoubleArrayParamData_MaxLength>()},
      {kAttribute, Meta::at<Meta::kDoubleArrayParamData_MinLength>()},
      {kPrimitive, Meta::at<Meta::kDoubleArrayParamData_Value>()},
      {kPrimitive, Meta::at<Meta::kDoubleArrayParamData_AllowedValues>()},
  }) {}
};

}  // namespace vevidiri::internal::config::data::hb
