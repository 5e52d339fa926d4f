// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::data::hb {

/// The host class "vevidiri.internal.config.data.StringParamData".
struct StringParamDataWrapper final : kd::zero::hb::HandleWrapper {
  StringParamDataWrapper() : HandleWrapper(Meta::at<Meta::kStringParamData>(), {
      {kAttribute, Meta::at<Meta::kStringParamData_Value>()},
  }) {}
};

}  // namespace vevidiri::internal::config::data::hb
