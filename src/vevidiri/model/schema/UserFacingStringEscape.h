// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#pragma once

#include <cstdint>

#include "vevidiri/framework/EnumBoxing.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::schema {

/// Which of the texts that a user sees are escaped.
enum class FUNDIX_EXPORT UserFacingStringEscape : std::int32_t {
  /// None.
  ESCAPE_NONE = 0,
  /// Texts that are written out.
  ESCAPE_LITERALS = 1,
  /// Texts that come from a message catalogue.
  ESCAPE_MESSAGES = 2,
};

inline const kd::zero::meta::Enum& metaTypeOf(UserFacingStringEscape) {
  return Meta::at<Meta::kUserFacingStringEscape>();
}

}  // namespace vevidiri::internal::config::schema
