// Generated from metamodel/runtime.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::runtime::hb {

/// The host class "vevidiri.internal.config.runtime.ParamState".
struct ParamStateWrapper final : kd::zero::hb::HandleWrapper {
  ParamStateWrapper() : HandleWrapper(Meta::at<Meta::kParamState>(), {
      {kAttribute, Meta::at<Meta::kParamState_UserModified>()},
      {kAttribute, Meta::at<Meta::kParamState_Internal>()},
      {kAttribute, Meta::at<Meta::kParamState_Transient>()},
      {kAttribute, Meta::at<Meta::kParamState_Awake>()},
      {kAttribute, Meta::at<Meta::kParamState_TypeName>()},
      {kElement, Meta::at<Meta::kParamState_Data>()},
      {kElement, Meta::at<Meta::kParamState_Default>()},
      {kAttribute, Meta::at<Meta::kParamState_HasCachedExportedValue>()},
      {kPrimitive, Meta::at<Meta::kParamState_CachedExportedValue>()},
      {kAttribute, Meta::at<Meta::kParamState_HasCachedCode>()},
      {kAttribute, Meta::at<Meta::kParamState_CachedCode>()},
      {kCreateInto, Meta::at<Meta::kParamState_Data>()},
      {kCreateInto, Meta::at<Meta::kParamState_Default>()},
  }) {}
};

}  // namespace vevidiri::internal::config::runtime::hb
