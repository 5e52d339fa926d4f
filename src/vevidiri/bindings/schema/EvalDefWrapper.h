// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/ValueWrapper.h"
#include "vevidiri/model/schema/EvalDef.h"

namespace vevidiri::internal::config::schema::hb {

/// The host class "vevidiri.internal.config.schema.EvalDef".
struct EvalDefWrapper final : kd::zero::hb::ValueWrapper<EvalDef> {};

}  // namespace vevidiri::internal::config::schema::hb
