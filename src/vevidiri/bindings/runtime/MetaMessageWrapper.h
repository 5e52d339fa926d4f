// Generated from metamodel/runtime.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::runtime::hb {

/// The host class "vevidiri.internal.config.runtime.MetaMessage".
struct MetaMessageWrapper final : kd::zero::hb::HandleWrapper {
  MetaMessageWrapper() : HandleWrapper(Meta::at<Meta::kMetaMessage>(), {}) {}
};

}  // namespace vevidiri::internal::config::runtime::hb
