// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::schema::hb {

/// The host class "vevidiri.internal.config.schema.ProductionDef".
struct ProductionDefWrapper final : kd::zero::hb::HandleWrapper {
  ProductionDefWrapper() : HandleWrapper(Meta::at<Meta::kProductionDef>(), {
      {kAttribute, Meta::at<Meta::kProductionDef_ProducerClass>()},
      {kPrimitive, Meta::at<Meta::kProductionDef_ConstructorArgs>()},
      {kElement, Meta::at<Meta::kProductionDef_InitialState>()},
      {kPrimitive, Meta::at<Meta::kProductionDef_Contributors>()},
  }) {}
};

}  // namespace vevidiri::internal::config::schema::hb
