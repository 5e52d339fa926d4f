// Generated from metamodel/ext.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::ext::hb {

/// The host class "vevidiri.internal.ext.ConfigStore".
struct ConfigStoreWrapper final : kd::zero::hb::HandleWrapper {
  ConfigStoreWrapper() : HandleWrapper(Meta::at<Meta::kConfigStore>(), {
      {kElement, Meta::at<Meta::kConfigStore_ActiveProfile>()},
      {kAttribute, Meta::at<Meta::kConfigStore_Version>()},
      {kCollection, Meta::at<Meta::kConfigStore_Profiles>()},
      {kCreateInto, Meta::at<Meta::kConfigStore_Profiles>()},
  }) {}
};

}  // namespace vevidiri::internal::ext::hb
