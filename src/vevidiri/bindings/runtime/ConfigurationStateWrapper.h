// Generated from metamodel/runtime.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::runtime::hb {

/// The host class "vevidiri.internal.config.runtime.ConfigurationState".
struct ConfigurationStateWrapper final : kd::zero::hb::HandleWrapper {
  ConfigurationStateWrapper() : HandleWrapper(Meta::at<Meta::kConfigurationState>(), {
      {kElement, Meta::at<Meta::kConfigurationState_ConfigStore>()},
      {kAttribute, Meta::at<Meta::kConfigurationState_Preinitialized>()},
      {kCollection, Meta::at<Meta::kConfigurationState_Params>()},
      {kCollection, Meta::at<Meta::kConfigurationState_Profiles>()},
      {kCollection, Meta::at<Meta::kConfigurationState_Categories>()},
      {kCollection, Meta::at<Meta::kConfigurationState_Tags>()},
      {kCollection, Meta::at<Meta::kConfigurationState_Perspectives>()},
      {kCollection, Meta::at<Meta::kConfigurationState_Productions>()},
      {kCollection, Meta::at<Meta::kConfigurationState_GlobalMessages>()},
      {kCreateInto, Meta::at<Meta::kConfigurationState_Params>()},
      {kCreateInto, Meta::at<Meta::kConfigurationState_Profiles>()},
      {kCreateInto, Meta::at<Meta::kConfigurationState_Categories>()},
      {kCreateInto, Meta::at<Meta::kConfigurationState_Tags>()},
      {kCreateInto, Meta::at<Meta::kConfigurationState_Perspectives>()},
      {kCreateInto, Meta::at<Meta::kConfigurationState_Productions>()},
      {kCreateInto, Meta::at<Meta::kConfigurationState_GlobalMessages>()},
  }) {}
};

}  // namespace vevidiri::internal::config::runtime::hb
