// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::data::hb {

/// The host class "vevidiri.internal.config.data.StringBasedParamData".
struct StringBasedParamDataWrapper final : kd::zero::hb::HandleWrapper {
  StringBasedParamDataWrapper() : HandleWrapper(Meta::at<Meta::kStringBasedParamData>(), {
      {kAttribute, Meta::at<Meta::kStringBasedParamData_Regex>()},
      {kAttribute, Meta::at<Meta::kStringBasedParamData_RegexDescription>()},
      {kPrimitive, Meta::at<Meta::kStringBasedParamData_AllowedValues>()},
  }) {}
};

}  // namespace vevidiri::internal::config::data::hb
