// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::schema::hb {

/// The host class "vevidiri.internal.config.schema.ControllerRef".
struct ControllerRefWrapper final : kd::zero::hb::HandleWrapper {
  ControllerRefWrapper() : HandleWrapper(Meta::at<Meta::kControllerRef>(), {
      {kAttribute, Meta::at<Meta::kControllerRef_Id>()},
      {kElement, Meta::at<Meta::kControllerRef_Update>()},
      {kElement, Meta::at<Meta::kControllerRef_Initialize>()},
      {kElement, Meta::at<Meta::kControllerRef_Validate>()},
      {kElement, Meta::at<Meta::kControllerRef_PostSet>()},
      {kElement, Meta::at<Meta::kControllerRef_Import>()},
      {kElement, Meta::at<Meta::kControllerRef_Export>()},
      {kElement, Meta::at<Meta::kControllerRef_ToCode>()},
      {kCreateInto, Meta::at<Meta::kControllerRef_Update>()},
      {kCreateInto, Meta::at<Meta::kControllerRef_Initialize>()},
      {kCreateInto, Meta::at<Meta::kControllerRef_Validate>()},
      {kCreateInto, Meta::at<Meta::kControllerRef_PostSet>()},
      {kCreateInto, Meta::at<Meta::kControllerRef_Import>()},
      {kCreateInto, Meta::at<Meta::kControllerRef_Export>()},
      {kCreateInto, Meta::at<Meta::kControllerRef_ToCode>()},
  }) {}
};

}  // namespace vevidiri::internal::config::schema::hb
