/*
 * Checks by example how generated text is tidied and how long lines are broken.
 */
#include <gtest/gtest.h>

#include "render/Layout.h"

namespace modelgen {
namespace {

TEST(Layout, TidiesIncludesBlankLinesAndEmptySections) {
  EXPECT_EQ(layOut("#include \"b.h\"\n#include \"a.h\"\n#include \"b.h\"\n\n\n"
                   "class A {\n\n public:\n\n  int a; \n\n private:\n\n};\n\n"),
            "#include \"a.h\"\n#include \"b.h\"\n\nclass A {\n public:\n  int a;\n};\n");
}

TEST(Layout, BreaksLongLinesWithoutChangingTheirMeaning) {
  // Each part fits on a line, but together the comment takes 6 + 45 + 1 + 55 = 107 characters. The
  // last case stays whole: its escaped quote does not end the literal, so the comma is no place to
  // break.
  const std::string a(45, 'a');
  const std::string b(55, 'b');
  const std::pair<std::string, std::string> cases[] = {
      {"  /// " + a + " " + b, "  /// " + a + "\n  /// " + b},
      {"int " + a + "() { return " + b + "; }", "int " + a + "() {\n  return " + b + ";\n}"},
      {"f(" + a + ", g(1, " + b + "));", "f(" + a + ",\n    g(1, " + b + "));"},
      {"\"" + a + "\\\", " + b + "\";", "\"" + a + "\\\", " + b + "\";"},
  };
  for (const auto& [line, expected] : cases) EXPECT_EQ(layOut(line), expected + "\n");
}

}  // namespace
}  // namespace modelgen
