// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::schema::hb {

/// The host class "vevidiri.internal.config.schema.ProductionRef".
struct ProductionRefWrapper final : kd::zero::hb::HandleWrapper {
  ProductionRefWrapper() : HandleWrapper(Meta::at<Meta::kProductionRef>(), {
      {kAttribute, Meta::at<Meta::kProductionRef_TargetKey>()},
      {kPrimitive, Meta::at<Meta::kProductionRef_ProductionConfig>()},
  }) {}
};

}  // namespace vevidiri::internal::config::schema::hb
