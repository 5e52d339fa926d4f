// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::data::hb {

/// The host class "vevidiri.internal.config.data.ParamData".
struct ParamDataWrapper final : kd::zero::hb::HandleWrapper {
  ParamDataWrapper() : HandleWrapper(Meta::at<Meta::kParamData>(), {
      {kAttribute, Meta::at<Meta::kParamData_Refreshable>()},
  }) {}
};

}  // namespace vevidiri::internal::config::data::hb
