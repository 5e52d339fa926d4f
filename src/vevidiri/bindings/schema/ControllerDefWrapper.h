// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/ValueWrapper.h"
#include "vevidiri/model/schema/ControllerDef.h"

namespace vevidiri::internal::config::schema::hb {

/// The host class "vevidiri.internal.config.schema.ControllerDef".
struct ControllerDefWrapper final : kd::zero::hb::ValueWrapper<ControllerDef> {};

}  // namespace vevidiri::internal::config::schema::hb
