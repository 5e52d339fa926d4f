// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::data::hb {

/// The host class "vevidiri.internal.config.data.UserVisibleData".
struct UserVisibleDataWrapper final : kd::zero::hb::HandleWrapper {
  UserVisibleDataWrapper() : HandleWrapper(Meta::at<Meta::kUserVisibleData>(), {
      {kAttribute, Meta::at<Meta::kUserVisibleData_Name>()},
      {kAttribute, Meta::at<Meta::kUserVisibleData_Description>()},
      {kAttribute, Meta::at<Meta::kUserVisibleData_Help>()},
  }) {}
};

}  // namespace vevidiri::internal::config::data::hb
