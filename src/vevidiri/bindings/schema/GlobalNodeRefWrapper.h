// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/ValueWrapper.h"
#include "vevidiri/model/schema/GlobalNodeRef.h"

namespace vevidiri::internal::config::schema::hb {

/// The host class "vevidiri.internal.config.schema.GlobalNodeRef".
struct GlobalNodeRefWrapper final : kd::zero::hb::ValueWrapper<GlobalNodeRef> {};

}  // namespace vevidiri::internal::config::schema::hb
