// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::data::hb {

/// The host class "vevidiri.internal.config.data.FileParamData".
struct FileParamDataWrapper final : kd::zero::hb::HandleWrapper {
  FileParamDataWrapper() : HandleWrapper(Meta::at<Meta::kFileParamData>(), {
      {kAttribute, Meta::at<Meta::kFileParamData_Value>()},
  }) {}
};

}  // namespace vevidiri::internal::config::data::hb
