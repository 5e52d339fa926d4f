// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::data::hb {

/// The host class "vevidiri.internal.config.data.FileArrayParamData".
struct FileArrayParamDataWrapper final : kd::zero::hb::HandleWrapper {
  FileArrayParamDataWrapper() : HandleWrapper(Meta::at<Meta::kFileArrayParamData>(), {
      {kAttribute, Meta::at<Meta::kFileArrayParamData_MaxLength>()},
      {kAttribute, Meta::at<Meta::kFileArrayParamData_MinLength>()},
      {kPrimitive, Meta::at<Meta::kFileArrayParamData_Value>()},
  }) {}
};

}  // namespace vevidiri::internal::config::data::hb
