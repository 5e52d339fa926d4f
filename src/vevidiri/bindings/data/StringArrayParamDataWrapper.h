// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::data::hb {

/// The host class "vevidiri.internal.config.data.StringArrayParamData".
struct StringArrayParamDataWrapper final : kd::zero::hb::HandleWrapper {
  StringArrayParamDataWrapper() : HandleWrapper(Meta::at<Meta::kStringArrayParamData>(), {
      {kAttribute, Meta::at<Meta::kStringArrayParamData_MaxLength>()},
      {kAttribute, Meta::at<Meta::kStringArrayParamData_MinLength>()},
      {kPrimitive, Meta::at<Meta::kStringArrayParamData_Value>()},
  }) {}
};

}  // namespace vevidiri::internal::config::data::hb
