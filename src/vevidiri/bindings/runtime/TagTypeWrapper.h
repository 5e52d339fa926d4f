// Generated from metamodel/runtime.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/KD0EnumInfo.h"
#include "vevidiri/model/runtime/TagType.h"

namespace vevidiri::internal::config::runtime::hb {

/// The host class "vevidiri.internal.config.runtime.TagType".
struct TagTypeWrapper final : kd::zero::hb::KD0EnumInfo {
  TagTypeWrapper() : KD0EnumInfo(Meta::at<Meta::kTagType>()) {}
};

}  // namespace vevidiri::internal::config::runtime::hb
