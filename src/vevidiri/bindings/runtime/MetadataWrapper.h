// Generated from metamodel/runtime.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::runtime::hb {

/// The host class "vevidiri.internal.config.runtime.Metadata".
struct MetadataWrapper final : kd::zero::hb::HandleWrapper {
  MetadataWrapper() : HandleWrapper(Meta::at<Meta::kMetadata>(), {
      {kAttribute, Meta::at<Meta::kMetadata_Property>()},
      {kPrimitive, Meta::at<Meta::kMetadata_Value>()},
  }) {}
};

}  // namespace vevidiri::internal::config::runtime::hb
