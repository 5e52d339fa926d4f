// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::data::hb {

/// The host class "vevidiri.internal.config.data.EnumBasedParamData".
struct EnumBasedParamDataWrapper final : kd::zero::hb::HandleWrapper {
  EnumBasedParamDataWrapper() : HandleWrapper(Meta::at<Meta::kEnumBasedParamData>(), {
      {kPrimitive, Meta::at<Meta::kEnumBasedParamData_AllowedValues>()},
  }) {}
};

}  // namespace vevidiri::internal::config::data::hb
