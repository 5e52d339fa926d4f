// Generated from metamodel/runtime.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::runtime::hb {

/// The host class "vevidiri.internal.config.runtime.PerspectiveState".
struct PerspectiveStateWrapper final : kd::zero::hb::HandleWrapper {
  PerspectiveStateWrapper() : HandleWrapper(Meta::at<Meta::kPerspectiveState>(), {
      {kAttribute, Meta::at<Meta::kPerspectiveState_IsActive>()},
      {kAttribute, Meta::at<Meta::kPerspectiveState_IsDefault>()},
      {kCollection, Meta::at<Meta::kPerspectiveState_Members>()},
      {kCollection, Meta::at<Meta::kPerspectiveState_MemberParams>()},
  }) {}
};

}  // namespace vevidiri::internal::config::runtime::hb
