// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::schema::hb {

/// The host class "vevidiri.internal.config.schema.MethodRef".
struct MethodRefWrapper final : kd::zero::hb::HandleWrapper {
  MethodRefWrapper() : HandleWrapper(Meta::at<Meta::kMethodRef>(), {
      {kAttribute, Meta::at<Meta::kMethodRef_Method>()},
      {kPrimitive, Meta::at<Meta::kMethodRef_ConstantArgs>()},
      {kAttribute, Meta::at<Meta::kMethodRef_UseConstantArgs>()},
      {kAttribute, Meta::at<Meta::kMethodRef_Static>()},
      {kAttribute, Meta::at<Meta::kMethodRef_DynamicArgCount>()},
  }) {}
};

}  // namespace vevidiri::internal::config::schema::hb
