// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::schema::hb {

/// The host class "vevidiri.internal.config.schema.TagDef".
struct TagDefWrapper final : kd::zero::hb::HandleWrapper {
  TagDefWrapper() : HandleWrapper(Meta::at<Meta::kTagDef>(), {
      {kElement, Meta::at<Meta::kTagDef_InitialState>()},
  }) {}
};

}  // namespace vevidiri::internal::config::schema::hb
