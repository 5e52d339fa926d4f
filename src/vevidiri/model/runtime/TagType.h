// Generated from metamodel/runtime.yaml by scripts/generate. Do not edit.
#pragma once

#include <cstdint>

namespace vevidiri::internal::config::runtime {

/// What a tag stands for.
enum class TagType : std::int32_t {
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

}  // namespace vevidiri::internal::config::runtime
