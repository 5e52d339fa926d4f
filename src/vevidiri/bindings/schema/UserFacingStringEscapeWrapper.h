// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/KD0EnumInfo.h"
#include "vevidiri/model/schema/UserFacingStringEscape.h"

namespace vevidiri::internal::config::schema::hb {

/// The host class "vevidiri.internal.config.schema.UserFacingStringEscape".
struct UserFacingStringEscapeWrapper final : kd::zero::hb::KD0EnumInfo {
  UserFacingStringEscapeWrapper() : KD0EnumInfo(Meta::at<Meta::kUserFacingStringEscape>()) {}
};

}  // namespace vevidiri::internal::config::schema::hb
