/*
 * Pins down how a `qxArray` converts numbers, reads text, guards access and compares. A conversion
 * that would lose something, or text in an unsuitable form, answers `nullopt`; a wrong class,
 * index, field or shape throws, and the tests compare the id of that error.
 */
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "qx/Array.h"
#include "support/ErrorId.h"

namespace {

using std::nullopt;
using support::errorIdOf;
using Texts = std::vector<std::u16string>;

TEST(Array, ConvertsNumbersOnlyWithoutLoss) {
  // 2^53 + 1 is the first positive integer that a double cannot hold.
  constexpr std::int64_t kBeyondDouble = (std::int64_t{1} << 53) + 1;
  EXPECT_EQ(qxArray(kBeyondDouble).exactly<std::uint64_t>(), kBeyondDouble);
  EXPECT_EQ(qxArray(kBeyondDouble).exactly<double>(), nullopt);
  // 2^63 is one more than the largest 64-bit signed integer, while -2^63 is exactly the smallest.
  EXPECT_EQ(qxArray(0x1p63).exactly<std::int64_t>(), nullopt);
  EXPECT_EQ(qxArray(-0x1p63).exactly<std::int64_t>(), INT64_MIN);
  EXPECT_EQ(qxArray(UINT64_MAX).exactly<std::int64_t>(), nullopt);
  EXPECT_EQ(qxArray(std::int8_t{-1}).exactly<std::uint32_t>(), nullopt);
  EXPECT_EQ(qxArray(1.5).exactly<std::int32_t>(), nullopt);
  EXPECT_EQ(qxArray(std::nan("")).exactly<std::int32_t>(), nullopt);
  EXPECT_EQ(qxArray(std::nan("")).exactly<bool>(), nullopt);
  // Conversion to bool asks only whether the number is nonzero, so the fraction does no harm; NaN
  // has no answer.
  EXPECT_EQ(qxArray(-0.5).exactly<bool>(), true);
  EXPECT_EQ(qxArray(true).exactly<double>(), 1.0);
  EXPECT_EQ(qxArray::numbers<std::uint16_t>({7, 8}).exactly<double>(1), 8.0);
  EXPECT_EQ(qxArray("1").exactly<double>(), nullopt);
  EXPECT_EQ(qxArray::enumeration("E", 1).exactly<std::int32_t>(), nullopt);
}

TEST(Array, ReadsTextInEachOfItsForms) {
  EXPECT_EQ(qxArray("é").asText(), u"é");
  EXPECT_EQ(qxArray::strings({u"a"}).asText(), u"a");
  EXPECT_EQ(qxArray::cells({"a"}).asText(), u"a");
  EXPECT_EQ(qxArray::strings({u"a", u"b"}).asText(), nullopt);
  EXPECT_EQ(qxArray("ab").asTexts(), Texts{u"ab"});
  // Empty text on its own gives no texts, but as a cell it counts as one empty text.
  EXPECT_EQ(qxArray("").asTexts(), Texts{});
  EXPECT_EQ(qxArray::cells({"", qxArray::strings({u"b"})}).asTexts(), (Texts{u"", u"b"}));
  // A single cell without text spoils the whole answer.
  EXPECT_EQ(qxArray::cells({"a", 1.0}).asTexts(), nullopt);
}

TEST(Array, ChecksClassBoundsAndShape) {
  const qxArray pairs = qxArray::structures({"A", "B"}, {1, 2, 3, 4});
  // Values are listed structure by structure, (1, 2) and then (3, 4), and indices start at 0, so
  // `A` of the second is 3.
  EXPECT_EQ(pairs.field("A", 1), qxArray(3));

  const std::pair<std::function<void()>, std::string> cases[] = {
      {[] { qxArray(1.0).at<std::int64_t>(); }, "WrongClass"},
      {[] { qxArray(1.0).text(); }, "WrongClass"},
      {[] { qxArray("a").object(); }, "WrongClass"},
      {[] { qxArray::enumeration("E", 1.0); }, "WrongClass"},
      {[] { qxArray().at<double>(); }, "IndexOutOfRange"},
      {[] { qxArray(1).exactly<double>(1); }, "IndexOutOfRange"},
      {[&] { pairs.field("A", 2); }, "IndexOutOfRange"},
      {[&] { pairs.field("C"); }, "InvalidField"},
      {[] {
         qxArray::structure({{"A", 1}, {"A", 2}});
       },
       "InvalidField"},
      {[] {
         // Three values do not fill whole structures of two fields.
         qxArray::structures({"A", "B"}, {1, 2, 3});
       },
       "WrongShape"},
      {[] {
         qxArray(1).reshape({1, 2});
       },
       "WrongShape"},
      {[] {
         // The product 2^64 wraps to 0 in 64 bits, which would match the size of the empty array,
         // so the overflow itself must be noticed.
         qxArray().reshape({1UL << 32, 1UL << 32});
       },
       "WrongShape"},
  };
  for (const auto& [action, key] : cases) EXPECT_EQ(errorIdOf(action), "KORVA:array:" + key);
}

TEST(Array, EqualsOnlyTheSameClassShapeAndElements) {
  // NaN differs from itself under `==`, yet equal arrays may contain it. The 24 elements allow the
  // shape 2 x 3 x 4 below.
  const qxArray row = qxArray::numbers(std::vector<double>(24, std::nan("")));
  qxArray block = row;
  EXPECT_EQ(block, row);
  block.reshape({2, 3, 4});
  // Also shows that reshaping the copy left `row` alone.
  EXPECT_NE(block, row);
  EXPECT_EQ(block.size(), 24U);
  EXPECT_NE(qxArray(1), qxArray(1U));
  // Even without elements the class name counts.
  EXPECT_NE(qxArray::objects("A", {}), qxArray::objects("B", {}));
  EXPECT_NE(qxArray::cells({qxArray::structure({{"A", 1}})}),
            qxArray::cells({qxArray::structure({{"A", 2}})}));
}

}  // namespace
