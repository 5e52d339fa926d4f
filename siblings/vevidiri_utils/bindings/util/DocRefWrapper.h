// Generated from metamodel/siblings/util.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/ValueWrapper.h"
#include "vevidiri_utils/model/util/DocRef.h"

namespace vevidiri::internal::util::hb {

/// The host class "vevidiri.internal.util.DocRef".
struct DocRefWrapper final : kd::zero::hb::ValueWrapper<DocRef> {};

}  // namespace vevidiri::internal::util::hb
