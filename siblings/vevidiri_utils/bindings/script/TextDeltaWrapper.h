// Generated from metamodel/siblings/script.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri_utils/meta/MetaPackageVevidiri_utils_datamodel.h"

namespace vevidiri::internal::script::hb {

/// The host class "vevidiri.internal.script.TextDelta".
struct TextDeltaWrapper final : kd::zero::hb::HandleWrapper {
  TextDeltaWrapper() : HandleWrapper(Meta::at<Meta::kTextDelta>(), {
      {kAttribute, Meta::at<Meta::kTextDelta_Text>()},
  }) {}
};

}  // namespace vevidiri::internal::script::hb
