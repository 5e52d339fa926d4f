// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::schema::hb {

/// The host class "vevidiri.internal.config.schema.UnresolvedMessage".
struct UnresolvedMessageWrapper final : kd::zero::hb::HandleWrapper {
  UnresolvedMessageWrapper() : HandleWrapper(Meta::at<Meta::kUnresolvedMessage>(), {
      {kAttribute, Meta::at<Meta::kUnresolvedMessage_MessageKey>()},
      {kPrimitive, Meta::at<Meta::kUnresolvedMessage_Path>()},
  }) {}
};

}  // namespace vevidiri::internal::config::schema::hb
