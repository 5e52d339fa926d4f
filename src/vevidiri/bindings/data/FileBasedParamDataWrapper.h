// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::data::hb {

/// The host class "vevidiri.internal.config.data.FileBasedParamData".
struct FileBasedParamDataWrapper final : kd::zero::hb::HandleWrapper {
  FileBasedParamDataWrapper() : HandleWrapper(Meta::at<Meta::kFileBasedParamData>(), {
      {kAttribute, Meta::at<Meta::kFileBasedParamData_AllowFolders>()},
      {kAttribute, Meta::at<Meta::kFileBasedParamData_AllowMultiSelect>()},
      {kAttribute, Meta::at<Meta::kFileBasedParamData_InitialDir>()},
      {kPrimitive, Meta::at<Meta::kFileBasedParamData_AllowedFileTypes>()},
  }) {}
};

}  // namespace vevidiri::internal::config::data::hb
