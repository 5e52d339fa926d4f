// Turns "what does this raise?" into a value that a test can compare.
#pragma once

#include <string>

#include "fundix/Exception.h"

namespace support {

/// The identifier of the error that `action` raises, or the empty text if it raises none.
template <class Action>
std::string errorIdOf(Action&& action) {
  try {
    action();
  } catch (const fundix::core::except::IMsgIDException& error) {
    return error.GetID();
  }
  return "";
}

}  // namespace support
