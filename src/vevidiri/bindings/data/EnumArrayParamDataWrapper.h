// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::data::hb {

/// The host class "vevidiri.internal.config.data.EnumArrayParamData".
struct EnumArrayParamDataWrapper final : kd::zero::hb::HandleWrapper {
  EnumArrayParamDataWrapper() : HandleWrapper(Meta::at<Meta::kEnumArrayParamData>(), {
      {kAttribute, Meta::at<Meta::kEnumArrayParamData_MaxLength>()},
      {kAttribute, Meta::at<Meta::kEnumArrayParamData_MinLength>()},
      {kPrimitive, Meta::at<Meta::kEnumArrayParamData_Value>()},
  }) {}
};

}  // namespace vevidiri::internal::config::data::hb
