// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::schema::hb {

/// The host class "vevidiri.internal.config.schema.FollowsDef".
struct FollowsDefWrapper final : kd::zero::hb::HandleWrapper {
  FollowsDefWrapper() : HandleWrapper(Meta::at<Meta::kFollowsDef>(), {
      {kAttribute, Meta::at<Meta::kFollowsDef_Attribute>()},
      {kElement, Meta::at<Meta::kFollowsDef_Expr>()},
      {kCreateInto, Meta::at<Meta::kFollowsDef_Expr>()},
  }) {}
};

}  // namespace vevidiri::internal::config::schema::hb
