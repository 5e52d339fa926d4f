// Generated from metamodel/runtime.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::runtime::hb {

/// The host class "vevidiri.internal.config.runtime.ProfileState".
struct ProfileStateWrapper final : kd::zero::hb::HandleWrapper {
  ProfileStateWrapper() : HandleWrapper(Meta::at<Meta::kProfileState>(), {
      {kElement, Meta::at<Meta::kProfileState_Profile>()},
      {kAttribute, Meta::at<Meta::kProfileState_IsActive>()},
      {kAttribute, Meta::at<Meta::kProfileState_IsDefault>()},
  }) {}
};

}  // namespace vevidiri::internal::config::runtime::hb
