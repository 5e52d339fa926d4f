// Generated from metamodel/runtime.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::runtime::hb {

/// The host class "vevidiri.internal.config.runtime.GenericUserVisibleState".
struct GenericUserVisibleStateWrapper final : kd::zero::hb::HandleWrapper {
  GenericUserVisibleStateWrapper() : HandleWrapper(Meta::at<Meta::kGenericUserVisibleState>(), {
      {kAttribute, Meta::at<Meta::kGenericUserVisibleState_Id>()},
      {kCollection, Meta::at<Meta::kGenericUserVisibleState_Metadata>()},
      {kCreateInto, Meta::at<Meta::kGenericUserVisibleState_Metadata>()},
  }) {}
};

}  // namespace vevidiri::internal::config::runtime::hb
