// Generated from metamodel/runtime.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::runtime::hb {

/// The host class "vevidiri.internal.config.runtime.GlobalState".
struct GlobalStateWrapper final : kd::zero::hb::HandleWrapper {
  GlobalStateWrapper() : HandleWrapper(Meta::at<Meta::kGlobalState>(), {
      {kAttribute, Meta::at<Meta::kGlobalState_Key>()},
      {kAttribute, Meta::at<Meta::kGlobalState_Initialized>()},
  }) {}
};

}  // namespace vevidiri::internal::config::runtime::hb
