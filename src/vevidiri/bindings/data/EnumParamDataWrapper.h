// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::data::hb {

/// The host class "vevidiri.internal.config.data.EnumParamData".
struct EnumParamDataWrapper final : kd::zero::hb::HandleWrapper {
  EnumParamDataWrapper() : HandleWrapper(Meta::at<Meta::kEnumParamData>(), {
      {kAttribute, Meta::at<Meta::kEnumParamData_Value>()},
  }) {}
};

}  // namespace vevidiri::internal::config::data::hb
