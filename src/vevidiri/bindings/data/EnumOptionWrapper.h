// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/ValueWrapper.h"
#include "vevidiri/model/data/EnumOption.h"

namespace vevidiri::internal::config::data::hb {

/// The host class "vevidiri.internal.config.data.EnumOption".
struct EnumOptionWrapper final : kd::zero::hb::ValueWrapper<EnumOption> {};

}  // namespace vevidiri::internal::config::data::hb
