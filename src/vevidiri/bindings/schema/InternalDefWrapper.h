// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::schema::hb {

/// The host class "vevidiri.internal.config.schema.InternalDef".
struct InternalDefWrapper final : kd::zero::hb::HandleWrapper {
  InternalDefWrapper() : HandleWrapper(Meta::at<Meta::kInternalDef>(), {
      {kAttribute, Meta::at<Meta::kInternalDef_Id>()},
  }) {}
};

}  // namespace vevidiri::internal::config::schema::hb
