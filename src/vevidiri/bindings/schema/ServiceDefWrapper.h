// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::schema::hb {

/// The host class "vevidiri.internal.config.schema.ServiceDef".
struct ServiceDefWrapper final : kd::zero::hb::HandleWrapper {
  ServiceDefWrapper() : HandleWrapper(Meta::at<Meta::kServiceDef>(), {}) {}
};

}  // namespace vevidiri::internal::config::schema::hb
