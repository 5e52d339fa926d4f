// The marshalers of the standard primitive types.
#pragma once

#include <memory>
#include <vector>

#include "kd/zero/hb/ValueMarshaler.h"

namespace kd::zero::hb {

std::vector<std::shared_ptr<const ValueMarshaler>> makeStandardMarshalers();

}  // namespace kd::zero::hb
