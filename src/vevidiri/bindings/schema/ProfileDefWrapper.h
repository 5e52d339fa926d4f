// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::schema::hb {

/// The host class "vevidiri.internal.config.schema.ProfileDef".
struct ProfileDefWrapper final : kd::zero::hb::HandleWrapper {
  ProfileDefWrapper() : HandleWrapper(Meta::at<Meta::kProfileDef>(), {
      {kElement, Meta::at<Meta::kProfileDef_InitialState>()},
      {kAttribute, Meta::at<Meta::kProfileDef_PerspectiveId>()},
  }) {}
};

}  // namespace vevidiri::internal::config::schema::hb
