/*
 * Runs the generator on a small project in a temporary directory and judges it by its return code,
 * its log and the files it leaves. The fixture writes the list of models; a test then describes
 * the types of the one package, calls `run` and looks at the outcome. Descriptions can be replaced
 * between runs of the same project, which is how changes over time are played through. The tests
 * cover mistakes in the input, outdated and obsolete output, and hand-written files in the way.
 */
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Generate.h"

namespace modelgen {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// A project in a temporary directory, with one model of one package.
class Generate : public testing::Test {
 protected:
  Generate() {
    // `mkdtemp` replaces the six X in place to make the name unique, so it needs a writable
    // string.
    std::string pattern = fs::temp_directory_path() / "modelgen-XXXXXX";
    m_root = mkdtemp(pattern.data());
    write("metamodel/models.yaml",
          "- {model: shop, doc: D, uuid: 64b8f0ef-1e08-30f5-8933-00ea2afd1b89, uri: u,\n"
          "   directory: src/shop, packages: [sales.yaml]}\n");
  }
  // Runs after a failed ASSERT too, so no project is left behind.
  ~Generate() override { fs::remove_all(m_root); }

  void write(const std::string& path, const std::string& text) {
    create_directories((m_root / path).parent_path());
    // Replaces earlier content. The temporary stream is closed at the end of the statement, so the
    // file is complete before the generator reads it.
    std::ofstream(m_root / path) << text;
  }

  bool has(const std::string& path) const { return exists(m_root / path); }

  /// `types` starts in line 4.
  void describe(const std::string& types) {
    // Three lines precede `types`; the line numbers expected in the tests depend on that.
    write("metamodel/sales.yaml", "package: shop.sales\ndoc: D\ntypes:\n" + types + "\n");
  }

  int run(bool checkOnly = false) {
    // Each run starts with an empty log, so tests can compare all of it.
    m_log.str("");
    return generate({.root = m_root, .templates = MODELGEN_TEMPLATES, .checkOnly = checkOnly},
                    m_log);
  }

  fs::path m_root;
  std::ostringstream m_log;
};

// The only literal is `A`, which is why `B` serves as an invalid default below.
std::string enumeration(const std::string& name) {
  return "- {enumeration: " + name + ", doc: D, literals: [{name: A, value: 1, doc: D}]}";
}

/// A class `A` in line 4 whose properties stand in the lines from 5 on.
std::string classWith(const std::vector<std::string>& properties) {
  std::string text = "- {class: A, doc: D, properties: [";
  for (const std::string& keys : properties) text += "\n   {doc: D, " + keys + "},";
  return text + "]}\n";
}

TEST_F(Generate, NamesThePlaceOfAMistakeAndWritesNothing) {
  const std::string text = "name: S, type: String";
  // Pairs of a description and the message it must cause, without the file name. `text` is a valid
  // property, so a case that uses it is wrong only in what it adds. The repeated uuid is the one
  // that the fixture gives to the model `shop`, and 4294967296 is 2^32, one more than 32 bits can
  // hold.
  const std::pair<std::string, std::string> cases[] = {
      {"- {class: A, doc: D}\n- {class: B, doc: D]", "5: illegal flow end"},
      {"- {klass: A}", "4: expected a class, a valueType or an enumeration"},
      {"- class: A\n  doc: D\n  extend: B", "6: unknown key 'extend'"},
      {"- class: A\n  doc: D\n  doc: E", "6: duplicate key 'doc'"},
      {"- {class: A}", "4: missing key 'doc'"},
      {"- {class: ../A, doc: D}", "4: '../A' is not a valid name"},
      {"- {class: A, doc: D, abstract: maybe}", "4: 'maybe' is not one of false, true"},
      {"- {class: A, doc: D, uuid: 12}", "4: '12' is not a version-3 UUID in lower case"},
      {"- {class: A, doc: D, uuid: 64b8f0ef-1e08-30f5-8933-00ea2afd1b89}",
       "4: the uuid is already that of 'shop'"},
      {"- {class: A, doc: D, slot: 2}", "4: the first free slot is 3"},
      {"- {class: A, doc: D}\n" + enumeration("A"), "5: duplicate name 'A'"},
      {"- {class: A, doc: D, extends: B}\n- {class: B, doc: D, extends: A}",
       "5: 'B' inherits from itself"},
      {"- {class: A, doc: D, extends: String}", "4: 'String' is not a class"},
      {classWith({text, text}), "6: duplicate name 'S'"},
      {classWith({text}) + "- {class: B, doc: D, extends: A, properties: [{doc: D, " + text + "}]}",
       "6: 'S' is already inherited"},
      {classWith({"name: P, type: Strng"}), "5: unknown type 'Strng'"},
      {classWith({"name: P, type: A, opposite: Q", "name: Q, type: A"}),
       "5: 'Q' does not name this property as its opposite"},
      {classWith({"name: P, type: B, opposite: Q", "name: Q, type: A, opposite: P"}) +
           "- {class: B, doc: D, extends: A}",
       "5: 'B' only inherits 'Q'"},
      {classWith({text + ", optional: true, default: ''"}), "5: an optional value starts unset"},
      {"- {class: A, doc: 'In C:\\'}", "4: no word of a doc may end in a backslash"},
      {classWith({"name: P, type: A, opposite: Q"}), "5: 'A' has no property 'Q'"},
      {classWith({"name: N, type: Real", "name: M, type: A, many: map, key: N"}),
       "6: the key 'N' is no single String"},
      {classWith({"name: M, type: A, many: map"}), "5: a map, and only a map, has a key"},
      {classWith({text + ", containment: true"}), "5: 'String' is not a class"},
      {classWith({text, "name: V, type: A, many: set, subsets: S"}),
       "6: this cannot be a subset of 'S'"},
      {classWith({text + ", many: sequence, default: x"}), "5: only a single value has a default"},
      {classWith({"name: P, type: Real, default: 1.5x"}), "5: '1.5x' is not a value of 'Real'"},
      {classWith({"name: P, type: UnlimitedNatural, default: 4294967296"}),
       "5: '4294967296' is not a value of 'UnlimitedNatural'"},
      {classWith({"name: P, type: E, default: B"}) + enumeration("E"),
       "5: 'B' is not a value of 'E'"},
      {classWith({"name: P, type: Boolean"}) +
           "- {class: B, doc: D, extends: A, redefines: {P: 1}}",
       "6: '1' is not a value of 'Boolean'"},
  };
  for (const auto& [types, message] : cases) {
    describe(types);
    EXPECT_NE(run(), 0) << types;
    // Compares the whole log, so one mistake gives one message and no others that follow from it.
    EXPECT_EQ(m_log.str(), "metamodel/sales.yaml:" + message + "\n") << types;
    // All cases share one project, so a file written by one of them would also fail those after
    // it.
    EXPECT_FALSE(has("src")) << types;
  }
}

TEST_F(Generate, FindsAndMendsOutdatedAndObsoleteFiles) {
  describe(enumeration("Old"));
  // Lies among the generated files but is not one of them, so cleaning up has to spare it.
  write("src/shop/model/sales/ByHand.h", "// Ours.\n");
  ASSERT_EQ(run(), 0) << m_log.str();
  EXPECT_EQ(run(true), 0) << m_log.str();

  // Renaming the type makes one file missing and another obsolete at once.
  describe(enumeration("New"));
  EXPECT_NE(run(true), 0);
  EXPECT_THAT(m_log.str(), HasSubstr("src/shop/model/sales/New.h: out of date"));
  EXPECT_THAT(m_log.str(), HasSubstr("src/shop/model/sales/Old.h: no longer generated"));
  // A check only reports; the missing file is still not written.
  EXPECT_FALSE(has("src/shop/model/sales/New.h"));

  EXPECT_EQ(run(), 0);
  EXPECT_FALSE(has("src/shop/model/sales/Old.h"));
  EXPECT_TRUE(has("src/shop/model/sales/ByHand.h"));
  EXPECT_EQ(run(true), 0);

  // An edit of a generated file counts as out of date, even though the description is unchanged.
  std::ofstream(m_root / "src/shop/model/sales/New.h", std::ios::app) << "// An edit.\n";
  EXPECT_NE(run(true), 0);
}

TEST_F(Generate, NeverOverwritesAHandWrittenFile) {
  describe(enumeration("Size"));
  // Occupies the very path at which the header of `Size` would be generated.
  write("src/shop/model/sales/Size.h", "// Ours.\n");
  EXPECT_NE(run(), 0);
  EXPECT_EQ(m_log.str(), "src/shop/model/sales/Size.h: a hand-written file is in the way\n");
}

}  // namespace
}  // namespace modelgen
