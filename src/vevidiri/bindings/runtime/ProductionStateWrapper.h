// Generated from metamodel/runtime.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::runtime::hb {

/// The host class "vevidiri.internal.config.runtime.ProductionState".
struct ProductionStateWrapper final : kd::zero::hb::HandleWrapper {
  ProductionStateWrapper() : HandleWrapper(Meta::at<Meta::kProductionState>(), {
      {kPrimitive, Meta::at<Meta::kProductionState_Production>()},
      {kAttribute, Meta::at<Meta::kProductionState_ProductionClass>()},
      {kElement, Meta::at<Meta::kProductionState_Script>()},
      {kElement, Meta::at<Meta::kProductionState_ScriptDelta>()},
      {kCollection, Meta::at<Meta::kProductionState_Metadata>()},
      {kCreateInto, Meta::at<Meta::kProductionState_Script>()},
      {kCreateInto, Meta::at<Meta::kProductionState_ScriptDelta>()},
      {kCreateInto, Meta::at<Meta::kProductionState_Metadata>()},
  }) {}
};

}  // namespace vevidiri::internal::config::runtime::hb
