// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::schema::hb {

/// The host class "vevidiri.internal.config.schema.SchemaObjectDef".
struct SchemaObjectDefWrapper final : kd::zero::hb::HandleWrapper {
  SchemaObjectDefWrapper() : HandleWrapper(Meta::at<Meta::kSchemaObjectDef>(), {
      {kCollection, Meta::at<Meta::kSchemaObjectDef_Metadata>()},
      {kCreateInto, Meta::at<Meta::kSchemaObjectDef_Metadata>()},
  }) {}
};

}  // namespace vevidiri::internal::config::schema::hb
