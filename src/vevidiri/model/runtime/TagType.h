// Generated from metamodel/runtime.yaml by scripts/generate. Do not edit.
#pragma once

#include <cstdint>

#include "vevidiri/framework/EnumBoxing.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::runtime {

/// What a tag stands for.
enum class FUNDIX_EXPORT TagType : std::int32_t {
  /// Nothing in particular.
  GENERIC = 0,
  /// A product.
  PRODUCT = 1,
  /// An owner.
  OWNER = 2,
  /// A support package.
  SUPPORT_PACKAGE = 3,
  /// A role.
  ROLE = 4,
};

inline const kd::zero::meta::Enum& metaTypeOf(TagType) { return Meta::at<Meta::kTagType>(); }

}  // namespace vevidiri::internal::config::runtime
