// Generated from metamodel/siblings/script.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri_utils/meta/MetaPackageVevidiri_utils_datamodel.h"

namespace vevidiri::internal::script::hb {

/// The host class "vevidiri.internal.script.AnnotatedScript".
struct AnnotatedScriptWrapper final : kd::zero::hb::HandleWrapper {
  AnnotatedScriptWrapper() : HandleWrapper(Meta::at<Meta::kAnnotatedScript>(), {
      {kAttribute, Meta::at<Meta::kAnnotatedScript_Text>()},
  }) {}
};

}  // namespace vevidiri::internal::script::hb
