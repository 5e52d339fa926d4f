// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::data::hb {

/// The host class "vevidiri.internal.config.data.NumericParamData".
struct NumericParamDataWrapper final : kd::zero::hb::HandleWrapper {
  NumericParamDataWrapper() : HandleWrapper(Meta::at<Meta::kNumericParamData>(), {
      {kAttribute, Meta::at<Meta::kNumericParamData_Min>()},
      {kAttribute, Meta::at<Meta::kNumericParamData_Max>()},
      {kAttribute, Meta::at<Meta::kNumericParamData_StepSize>()},
      {kAttribute, Meta::at<Meta::kNumericParamData_IncludeMin>()},
      {kAttribute, Meta::at<Meta::kNumericParamData_IncludeMax>()},
  }) {}
};

}  // namespace vevidiri::internal::config::data::hb
