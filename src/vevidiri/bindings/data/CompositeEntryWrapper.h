// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/ValueWrapper.h"
#include "vevidiri/model/data/CompositeEntry.h"

namespace vevidiri::internal::config::data::hb {

/// The host class "vevidiri.internal.config.data.CompositeEntry".
struct CompositeEntryWrapper final : kd::zero::hb::ValueWrapper<CompositeEntry> {};

}  // namespace vevidiri::internal::config::data::hb
