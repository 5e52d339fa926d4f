// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::schema::hb {

/// The host class "vevidiri.internal.config.schema.ControllableDef".
struct ControllableDefWrapper final : kd::zero::hb::HandleWrapper {
  ControllableDefWrapper() : HandleWrapper(Meta::at<Meta::kControllableDef>(), {
      {kAttribute, Meta::at<Meta::kControllableDef_InitDuringBuild>()},
      {kPrimitive, Meta::at<Meta::kControllableDef_Requires>()},
      {kPrimitive, Meta::at<Meta::kControllableDef_Logic>()},
      {kList, Meta::at<Meta::kControllableDef_Controllers>()},
      {kList, Meta::at<Meta::kControllableDef_Follows>()},
      {kCreateInto, Meta::at<Meta::kControllableDef_Controllers>()},
      {kCreateInto, Meta::at<Meta::kControllableDef_Follows>()},
  }) {}
};

}  // namespace vevidiri::internal::config::schema::hb
