// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::schema::hb {

/// The host class "vevidiri.internal.config.schema.ParamDef".
struct ParamDefWrapper final : kd::zero::hb::HandleWrapper {
  ParamDefWrapper() : HandleWrapper(Meta::at<Meta::kParamDef>(), {
      {kElement, Meta::at<Meta::kParamDef_InitialState>()},
      {kCollection, Meta::at<Meta::kParamDef_ProductionRefs>()},
      {kCreateInto, Meta::at<Meta::kParamDef_ProductionRefs>()},
  }) {}
};

}  // namespace vevidiri::internal::config::schema::hb
