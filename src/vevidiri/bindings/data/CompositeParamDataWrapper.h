// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::data::hb {

/// The host class "vevidiri.internal.config.data.CompositeParamData".
struct CompositeParamDataWrapper final : kd::zero::hb::HandleWrapper {
  CompositeParamDataWrapper() : HandleWrapper(Meta::at<Meta::kCompositeParamData>(), {
      {kPrimitive, Meta::at<Meta::kCompositeParamData_Value>()},
      {kPrimitive, Meta::at<Meta::kCompositeParamData_RequiredFields>()},
      {kPrimitive, Meta::at<Meta::kCompositeParamData_AllowedFields>()},
  }) {}
};

}  // namespace vevidiri::internal::config::data::hb
