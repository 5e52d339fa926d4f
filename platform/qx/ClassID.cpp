/*
 * Turns a class into its host name, with the enumerator's number as the table index.
 */
#include "qx/ClassID.h"

#include <array>

std::string_view qx::nameOf(qxClassID classID) noexcept {
  // No class has the number 0, hence the empty first entry.
  static constexpr std::array<std::string_view, 17> kNames = {
      "",      "cell",  "struct", "logical", "char",   "string", "double", "object",     "int8",
      "uint8", "int16", "uint16", "int32",   "uint32", "int64",  "uint64", "enumeration"};
  const auto index = static_cast<std::size_t>(classID);
  return index < kNames.size() ? kNames[index] : "";
}
