// The members that each kind of class shows, and the behaviour of enumerations and value classes.
#include "host/HostFixture.h"

namespace host_test {
namespace {

class Classes : public HostFixture {
 protected:
  /// The superclass and the members, with the attribute word where it is not 0.
  std::string outline(const std::string& name) const {
    const hobj::ClassSummary summary = host.describe(dotted(name));
    std::string text = summary.superclass + (summary.hidden ? " hidden:" : ":");
    for (const hobj::MemberSummary& member : summary.members) {
      text += " " + member.name;
      if (member.attributeWord != 0) text += "/" + std::to_string(member.attributeWord);
    }
    return text;
  }

  std::string compare(const qxArray& one, const qxArray& other) const {
    std::string holding;
    for (const char* relation : {"eq", "ne", "lt"}) {
      if (host.call(one, relation, {other}).at<bool>()) holding += relation;
    }
    return holding;
  }
};

TEST_F(Classes, DefineTheirMembersInAFixedOrder) {
  const std::pair<std::string, std::string> cases[] = {
      {"Operation", dotted("ExecutableExprValue") +
                        ": Operator Arity Operands createIntoOperands StaticMetaClass/520"},
      {"MetaMessage",
       "dozedoro.internal.form.model.DecoratedMessage: MetaMessage StaticMetaClass/520"},
      {"ConfigStore",
       "kd.zero.ModelElement hidden: ConfigStore ActiveProfile/2048 Version/2048 "
       "Profiles/2048 createIntoProfiles StaticMetaClass/520"},
      {"ValueType",
       "int32: ValueType ANY BOOLEAN NUMBER STRING getValue/4098 getLiteral/4098 "
       "getPublicIdentifier/4098"},
      {"CompositeEntry", ": CompositeEntry Field/64 Code/64 Bytes/64 getValue eq ne lt"}};
  for (const auto& [name, expected] : cases) EXPECT_EQ(outline(name), expected);

  const std::vector<std::string> schema = host.classes("vevidiri.internal.config.schema");
  ASSERT_EQ(schema.size(), 22U);
  EXPECT_THAT(
      std::vector(schema.begin() + 17, schema.end()),
      testing::ElementsAre(dotted("UnresolvedMessage"), dotted("UserFacingStringEscape"),
                           dotted("ControllerDef"), dotted("EvalDef"), dotted("GlobalNodeRef")));
}

TEST_F(Classes, AnEnumerationsMethodsReadForeignInputAsZero) {
  const qxArray plus = literal("Operator", "PLUS");
  EXPECT_EQ(host.construct(dotted("Operator"), {11.0}), plus);
  EXPECT_EQ(host.call(plus, "getValue"), qxArray(11));
  EXPECT_EQ(host.call(plus, "getLiteral"), qxArray("PLUS"));
  EXPECT_EQ(host.call(plus, "getPublicIdentifier"), qxArray("PLUS"));
  EXPECT_EQ(host.callStatic(dotted("TagType"), "getLiteral", {plus}), qxArray("GENERIC"));
  EXPECT_EQ(host.callStatic(dotted("Operator"), "getLiteral", {11}), qxArray(""));
}

TEST_F(Classes, ValueObjectsCompareFieldByField) {
  const qxArray fresh = valueOf("CompositeEntry");
  const qxArray emptyCode = valueOf("CompositeEntry", {{"Code", ""}});
  EXPECT_EQ(host.get(emptyCode, "Code"), host.get(fresh, "Code"));
  EXPECT_EQ(compare(fresh, emptyCode), "nelt");
  EXPECT_EQ(compare(emptyCode, fresh), "ne");
  EXPECT_EQ(compare(Host::concatenate({fresh, emptyCode}), fresh), "eq");
  EXPECT_EQ(compare(valueOf("EnumOption", {{"Enabled", 0}}), valueOf("EnumOption")), "nelt");

  for (const qxArray& other : {qxArray(), qxArray(1.0), valueOf("EvalDef")}) {
    EXPECT_EQ(errorIdOf([&] { host.call(fresh, "lt", {other}); }), kInvalidHandle);
  }
  EXPECT_EQ(errorIdOf([&] { host.call(fresh, "getValue"); }), "KORVA:class:MethodWithoutBody");
}

}  // namespace
}  // namespace host_test
