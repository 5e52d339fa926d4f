// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::schema::hb {

/// The host class "vevidiri.internal.config.schema.ReferableDef".
struct ReferableDefWrapper final : kd::zero::hb::HandleWrapper {
  ReferableDefWrapper() : HandleWrapper(Meta::at<Meta::kReferableDef>(), {
      {kAttribute, Meta::at<Meta::kReferableDef_Key>()},
      {kAttribute, Meta::at<Meta::kReferableDef_Ordinal>()},
      {kPrimitive, Meta::at<Meta::kReferableDef_Successors>()},
  }) {}
};

}  // namespace vevidiri::internal::config::schema::hb
