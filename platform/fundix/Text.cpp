/*
 * Converts between UTF-16 and UTF-8 one code point at a time, with a helper for the UTF-8 side of
 * each direction. Surrogate pairs are joined before encoding and split again after decoding.
 * Neither helper refuses a lone surrogate, and the exact round trip depends on that.
 */
#include "fundix/Text.h"

#include <array>
#include <bit>

namespace fz::i18n {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

/// The smallest code point that takes 1, 2, 3 and 4 bytes.
constexpr std::array<char32_t, 4> kSmallest = {0, 0x80, 0x800, kSupplementary};

// Clears the low ten bits, so 0xD83D counts among 0xD800.
bool isAmong(char32_t surrogates, char32_t unit) { return (unit & ~0x3FFU) == surrogates; }

void appendUtf8(std::string& out, char32_t point) {
  constexpr std::array<char32_t, 4> kLeadBits = {0x00, 0xC0, 0xE0, 0xF0};
  std::size_t trailing = kSmallest.size() - 1;
  while (point < kSmallest[trailing]) --trailing;
  // U+20AC has two trailing bytes: 0xE0 | 0x2, 0x80 | 0x02 and 0x80 | 0x2C give E2 82 AC.
  out += static_cast<char>(kLeadBits[trailing] | point >> (6 * trailing));
  while (trailing-- > 0) out += static_cast<char>(0x80 | (point >> (6 * trailing) & 0x3F));
}

struct Decoded {
  char32_t point = kReplacement;
  std::size_t length = 1;
};

Decoded decodeFirst(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  // The leading one bits give the sequence's length. None means ASCII; a single one marks a
  // continuation byte, which cannot come first.
  const auto length = static_cast<std::size_t>(std::countl_one(lead));
  if (length == 0) return {.point = lead};
  if (length == 1 || length > kSmallest.size() || length > text.size()) return {};

  char32_t point = lead & (0x7FU >> length);
  for (const char byte : text.substr(1, length - 1)) {
    if ((byte & 0xC0) != 0x80) return {};
    point = point << 6 | (byte & 0x3F);
  }
  // Refuses overlong forms: C0 80 decodes to 0, but two bytes start at 0x80. A refusal has length
  // 1, so decoding resumes at the very next byte.
  if (point < kSmallest[length - 1] || point > kLastCodePoint) return {};
  return {point, length};
}

}  // namespace

std::string ustring_to_utf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t point = text[i];
    if (isAmong(kHighSurrogates, point) && i + 1 < text.size() &&
        isAmong(kLowSurrogates, text[i + 1])) {
      // D83D DE00 gives 0x10000 + (0x3D << 10 | 0x200) = 0x1F600. `++i` steps over the low half.
      point = kSupplementary + ((point - kHighSurrogates) << 10 | (text[++i] - kLowSurrogates));
    }
    appendUtf8(out, point);
  }
  return out;
}

std::u16string utf8_to_ustring(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const auto [point, length] = decodeFirst(text);
    text.remove_prefix(length);
    if (point < kSupplementary) {
      out += static_cast<char16_t>(point);
    } else {
      out += static_cast<char16_t>(kHighSurrogates + ((point - kSupplementary) >> 10));
      out += static_cast<char16_t>(kLowSurrogates + (point & 0x3FF));
    }
  }
  return out;
}

}  // namespace fz::i18n
