// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::schema::hb {

/// The host class "vevidiri.internal.config.schema.CategoryDef".
struct CategoryDefWrapper final : kd::zero::hb::HandleWrapper {
  CategoryDefWrapper() : HandleWrapper(Meta::at<Meta::kCategoryDef>(), {
      {kElement, Meta::at<Meta::kCategoryDef_InitialState>()},
      {kPrimitive, Meta::at<Meta::kCategoryDef_Contents>()},
      {kPrimitive, Meta::at<Meta::kCategoryDef_TransitiveContents>()},
  }) {}
};

}  // namespace vevidiri::internal::config::schema::hb
