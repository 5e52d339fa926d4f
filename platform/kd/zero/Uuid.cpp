/*
 * Converts UUIDs to and from their canonical text, reading strictly, one byte at a time.
 */
#include "kd/zero/Uuid.h"

#include <charconv>

#include <boost/uuid/uuid_io.hpp>

namespace kd::zero {

std::string toString(const Uuid& uuid) { return zqboost::uuids::to_string(uuid); }

std::optional<Uuid> parseUuid(std::string_view text) {
  constexpr std::string_view kShape = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
  if (text.size() != kShape.size()) return std::nullopt;

  Uuid uuid{};
  std::size_t at = 0;
  for (std::uint8_t& byte : uuid) {
    // Dashes are skipped only where the shape has them: the fifth byte starts at 8, so its digits
    // are at 9 and 10.
    if (kShape[at] == '-' && text[at++] != '-') return std::nullopt;
    const char* const end = text.data() + at + 2;
    // Stopping early means a bad digit: "4g" ends after one character.
    if (std::from_chars(text.data() + at, end, byte, 16).ptr != end) return std::nullopt;
    at += 2;
  }
  return uuid;
}

}  // namespace kd::zero
