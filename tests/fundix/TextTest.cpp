/*
 * Checks the conversion between UTF-16 and UTF-8, including lone surrogates, which survive as
 * three bytes each, and malformed input, where each bad byte becomes one U+FFFD.
 */
#include <gtest/gtest.h>

#include "fundix/Text.h"

namespace fz::i18n {
namespace {

TEST(Text, ConvertsBothWaysWithoutLoss) {
  // The explicit length 3 keeps the text behind the NUL. 0xDC00 before 0xD800 is the wrong order
  // for a pair, so both stay separate.
  const std::pair<std::u16string, std::string> cases[] = {
      {u"", ""},
      {std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
      {u"\u007F\u0080\u07FF\u0800\uFFFF", "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF"},
      {u"\U00010000\U0010FFFF", "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"},
      {{0xD800}, "\xED\xA0\x80"},
      {{0xDC00, 0xD800, u'x'}, "\xED\xB0\x80\xED\xA0\x80x"},
  };
  for (const auto& [wide, narrow] : cases) {
    EXPECT_EQ(ustring_to_utf8(wide), narrow);
    EXPECT_EQ(utf8_to_ustring(narrow), wide);
  }
}

TEST(Text, ReplacesEachByteOfAMalformedSequence) {
  EXPECT_EQ(utf8_to_ustring("\x80x"), u"\uFFFDx");
  EXPECT_EQ(utf8_to_ustring("\xC0\x80"), u"\uFFFD\uFFFD");
  EXPECT_EQ(utf8_to_ustring("\xE2\x82"), u"\uFFFD\uFFFD");
  EXPECT_EQ(utf8_to_ustring("\xE2xy"), u"\uFFFDxy");
  // These bytes would encode 0x110000, one past the last code point.
  EXPECT_EQ(utf8_to_ustring("\xF4\x90\x80\x80"), u"\uFFFD\uFFFD\uFFFD\uFFFD");
}

}  // namespace
}  // namespace fz::i18n
