// Generated from metamodel/siblings/util.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/ValueWrapper.h"
#include "vevidiri_utils/model/util/FileType.h"

namespace vevidiri::internal::util::hb {

/// The host class "vevidiri.internal.util.FileType".
struct FileTypeWrapper final : kd::zero::hb::ValueWrapper<FileType> {};

}  // namespace vevidiri::internal::util::hb
