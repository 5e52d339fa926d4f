// Generated from metamodel/runtime.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::runtime::hb {

/// The host class "vevidiri.internal.config.runtime.TagState".
struct TagStateWrapper final : kd::zero::hb::HandleWrapper {
  TagStateWrapper() : HandleWrapper(Meta::at<Meta::kTagState>(), {
      {kAttribute, Meta::at<Meta::kTagState_Type>()},
      {kCollection, Meta::at<Meta::kTagState_Tagged>()},
      {kCollection, Meta::at<Meta::kTagState_TaggedParams>()},
  }) {}
};

}  // namespace vevidiri::internal::config::runtime::hb
