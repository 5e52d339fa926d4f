// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::schema::hb {

/// The host class "vevidiri.internal.config.schema.PerspectiveDef".
struct PerspectiveDefWrapper final : kd::zero::hb::HandleWrapper {
  PerspectiveDefWrapper() : HandleWrapper(Meta::at<Meta::kPerspectiveDef>(), {
      {kElement, Meta::at<Meta::kPerspectiveDef_InitialState>()},
      {kAttribute, Meta::at<Meta::kPerspectiveDef_MainProfileId>()},
      {kPrimitive, Meta::at<Meta::kPerspectiveDef_MemberOrdinals>()},
  }) {}
};

}  // namespace vevidiri::internal::config::schema::hb
