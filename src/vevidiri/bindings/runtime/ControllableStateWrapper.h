// Generated from metamodel/runtime.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::runtime::hb {

/// The host class "vevidiri.internal.config.runtime.ControllableState".
struct ControllableStateWrapper final : kd::zero::hb::HandleWrapper {
  ControllableStateWrapper() : HandleWrapper(Meta::at<Meta::kControllableState>(), {
      {kElement, Meta::at<Meta::kControllableState_Category>()},
      {kAttribute, Meta::at<Meta::kControllableState_InPerspective>()},
      {kAttribute, Meta::at<Meta::kControllableState_EffectiveVisible>()},
      {kAttribute, Meta::at<Meta::kControllableState_Dirty>()},
      {kCollection, Meta::at<Meta::kControllableState_Messages>()},
      {kCollection, Meta::at<Meta::kControllableState_Metadata>()},
      {kCollection, Meta::at<Meta::kControllableState_Tags>()},
      {kCreateInto, Meta::at<Meta::kControllableState_Messages>()},
      {kCreateInto, Meta::at<Meta::kControllableState_Metadata>()},
  }) {}
};

}  // namespace vevidiri::internal::config::runtime::hb
