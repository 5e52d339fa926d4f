// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::schema::hb {

/// The host class "vevidiri.internal.config.schema.SchemaData".
struct SchemaDataWrapper final : kd::zero::hb::HandleWrapper {
  SchemaDataWrapper() : HandleWrapper(Meta::at<Meta::kSchemaData>(), {
      {kAttribute, Meta::at<Meta::kSchemaData_Version>()},
      {kElement, Meta::at<Meta::kSchemaData_RuntimeState>()},
      {kPrimitive, Meta::at<Meta::kSchemaData_ParamTypeManager>()},
      {kPrimitive, Meta::at<Meta::kSchemaData_DependencyGraph>()},
      {kAttribute, Meta::at<Meta::kSchemaData_NodeCount>()},
      {kCollection, Meta::at<Meta::kSchemaData_Params>()},
      {kCollection, Meta::at<Meta::kSchemaData_Categories>()},
      {kCollection, Meta::at<Meta::kSchemaData_Productions>()},
      {kCollection, Meta::at<Meta::kSchemaData_Services>()},
      {kCollection, Meta::at<Meta::kSchemaData_Profiles>()},
      {kCollection, Meta::at<Meta::kSchemaData_Tags>()},
      {kCollection, Meta::at<Meta::kSchemaData_Perspectives>()},
      {kPrimitive, Meta::at<Meta::kSchemaData_NonPerspectiveOrdinals>()},
      {kCollection, Meta::at<Meta::kSchemaData_Controllers>()},
      {kCollection, Meta::at<Meta::kSchemaData_UpgradeHandler>()},
      {kPrimitive, Meta::at<Meta::kSchemaData_CustomTypes>()},
      {kCreateInto, Meta::at<Meta::kSchemaData_Params>()},
      {kCreateInto, Meta::at<Meta::kSchemaData_Categories>()},
      {kCreateInto, Meta::at<Meta::kSchemaData_Productions>()},
      {kCreateInto, Meta::at<Meta::kSchemaData_Services>()},
      {kCreateInto, Meta::at<Meta::kSchemaData_Profiles>()},
      {kCreateInto, Meta::at<Meta::kSchemaData_Tags>()},
      {kCreateInto, Meta::at<Meta::kSchemaData_Perspectives>()},
  }) {}
};

}  // namespace vevidiri::internal::config::schema::hb
