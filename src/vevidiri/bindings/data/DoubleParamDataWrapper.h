// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::data::hb {

/// The host class "vevidiri.internal.config.data.DoubleParamData".
struct DoubleParamDataWrapper final : kd::zero::hb::HandleWrapper {
  DoubleParamDataWrapper() : HandleWrapper(Meta::at<Meta::kDoubleParamData>(), {
      {kAttribute, Meta::at<Meta::kDoubleParamData_Value>()},
      {kPrimitive, Meta::at<Meta::kDoubleParamData_AllowedValues>()},
  }) {}
};

}  // namespace vevidiri::internal::config::data::hb
