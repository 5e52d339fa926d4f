// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::schema::hb {

/// The host class "vevidiri.internal.config.schema.BaseDef".
struct BaseDefWrapper final : kd::zero::hb::HandleWrapper {
  BaseDefWrapper() : HandleWrapper(Meta::at<Meta::kBaseDef>(), {
      {kList, Meta::at<Meta::kBaseDef_UnresolvedMessages>()},
      {kCreateInto, Meta::at<Meta::kBaseDef_UnresolvedMessages>()},
  }) {}
};

}  // namespace vevidiri::internal::config::schema::hb
