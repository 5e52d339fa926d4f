// Generated from metamodel/ext.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::ext::hb {

/// The host class "vevidiri.internal.ext.ConfigEntry".
struct ConfigEntryWrapper final : kd::zero::hb::HandleWrapper {
  ConfigEntryWrapper() : HandleWrapper(Meta::at<Meta::kConfigEntry>(), {
      {kAttribute, Meta::at<Meta::kConfigEntry_Key>()},
      {kElement, Meta::at<Meta::kConfigEntry_Data>()},
      {kCreateInto, Meta::at<Meta::kConfigEntry_Data>()},
  }) {}
};

}  // namespace vevidiri::internal::ext::hb
