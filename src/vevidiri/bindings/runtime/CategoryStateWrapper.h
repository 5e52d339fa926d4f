// Generated from metamodel/runtime.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::runtime::hb {

/// The host class "vevidiri.internal.config.runtime.CategoryState".
struct CategoryStateWrapper final : kd::zero::hb::HandleWrapper {
  CategoryStateWrapper() : HandleWrapper(Meta::at<Meta::kCategoryState>(), {
      {kElement, Meta::at<Meta::kCategoryState_Data>()},
      {kCollection, Meta::at<Meta::kCategoryState_Contents>()},
      {kCollection, Meta::at<Meta::kCategoryState_SubCategories>()},
      {kCollection, Meta::at<Meta::kCategoryState_Params>()},
      {kCreateInto, Meta::at<Meta::kCategoryState_Data>()},
  }) {}
};

}  // namespace vevidiri::internal::config::runtime::hb
