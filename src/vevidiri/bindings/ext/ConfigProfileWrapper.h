// Generated from metamodel/ext.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::ext::hb {

/// The host class "vevidiri.internal.ext.ConfigProfile".
struct ConfigProfileWrapper final : kd::zero::hb::HandleWrapper {
  ConfigProfileWrapper() : HandleWrapper(Meta::at<Meta::kConfigProfile>(), {
      {kAttribute, Meta::at<Meta::kConfigProfile_Id>()},
      {kAttribute, Meta::at<Meta::kConfigProfile_Name>()},
      {kAttribute, Meta::at<Meta::kConfigProfile_Description>()},
      {kAttribute, Meta::at<Meta::kConfigProfile_PerspectiveId>()},
      {kCollection, Meta::at<Meta::kConfigProfile_Values>()},
      {kCreateInto, Meta::at<Meta::kConfigProfile_Values>()},
  }) {}
};

}  // namespace vevidiri::internal::ext::hb
