// The members that each kind of class shows, and the behaviour of enumerations and value classes.
#include "host/HostFixture.h"
#include "support/Listing.h"

namespace host_test {
namespace {

using Kind = hobj::MemberSummary::Kind;

/// A member's kind, name and attribute word, then what host code sees of it: a property's type and
/// whether it can be set, a method's input and output types, an enumeration literal's value.
std::string line(const Host& host, const std::string& className,
                 const hobj::MemberSummary& member) {
  static const std::map<Kind, std::string> kinds = {{Kind::Constructor, "constructor"},
                                                    {Kind::Property, "property"},
                                                    {Kind::Method, "method"},
                                                    {Kind::Literal, "literal"}};
  std::string text = "  " + kinds.at(member.kind) + " " + member.name;
  // A literal shows its number instead of an attribute word, as in "  literal PLUS = 11".
  if (member.kind == Kind::Literal) {
    const qxArray value = host.literal(className, member.name).underlying();
    return text + " = " + std::to_string(value.at<std::int32_t>()) +
           (member.hidden ? ", hidden" : "");
  }
  // An empty type marks a method that is only declared. It has no signature to show, so the line
  // ends here.
  if (member.kind == Kind::Method && member.type.empty()) return text + ": no body";
  text += " " + std::to_string(member.attributeWord) + ": ";
  if (member.kind == Kind::Property) {
    text += member.type + (member.writable ? ", writable" : ", read-only");
  } else {
    std::string inputs;
    for (const std::string& input : member.inputTypes)
      inputs += (inputs.empty() ? "" : ", ") + input;
    text += "(" + inputs + ") -> " + member.type;
  }
  return text + (member.hidden ? ", hidden" : "");
}

/// Each package, then one block for each of its classes in order: the superclass and flags, then
/// the class's own members in order.
std::vector<std::string> listing(const Host& host) {
  // Nothing is sorted: packages, classes and members stay in the order in which they are reported,
  // so a change of order shows up as a difference.
  std::vector<std::string> lines;
  for (const std::string& package : kPackages) {
    lines.push_back("package " + package);
    for (const std::string& name : host.classes(package)) {
      const hobj::ClassSummary summary = host.describe(name);
      lines.push_back("class " + name + ": " +
                      (summary.superclass.empty() ? "no superclass" : summary.superclass) +
                      (summary.abstract ? ", abstract" : "") + (summary.hidden ? ", hidden" : ""));
      for (const hobj::MemberSummary& member : summary.members)
        lines.push_back(line(host, name, member));
    }
  }
  return lines;
}

class Classes : public HostFixture {
 protected:
  /// The superclass and the members, with the attribute word where it is not 0.
  std::string outline(const std::string& name) const {
    // A class without a superclass gives a text that begins with the colon.
    const hobj::ClassSummary summary = host.describe(dotted(name));
    std::string text = summary.superclass + (summary.hidden ? " hidden:" : ":");
    for (const hobj::MemberSummary& member : summary.members) {
      text += " " + member.name;
      if (member.attributeWord != 0) text += "/" + std::to_string(member.attributeWord);
    }
    return text;
  }

  // Joins the names of the relations that hold, in the order eq, ne, lt. A smaller value gives
  // "nelt", a greater one "ne" and an equal one "eq".
  std::string compare(const qxArray& one, const qxArray& other) const {
    std::string holding;
    for (const char* relation : {"eq", "ne", "lt"}) {
      if (host.call(one, relation, {other}).at<bool>()) holding += relation;
    }
    return holding;
  }
};

TEST_F(Classes, DefineTheirMembersInAFixedOrder) {
  // Written as `outline` gives it: "Version/2048" is a member with attribute word 2048, and a bare
  // name has word 0.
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
  // Has to be an ASSERT, because the range below starts 17 elements in and would run past the end
  // of a shorter list. With 22 classes it covers the last five.
  ASSERT_EQ(schema.size(), 22U);
  EXPECT_THAT(
      std::vector(schema.begin() + 17, schema.end()),
      testing::ElementsAre(dotted("UnresolvedMessage"), dotted("UserFacingStringEscape"),
                           dotted("ControllerDef"), dotted("EvalDef"), dotted("GlobalNodeRef")));
}

TEST_F(Classes, ShowTheMembersOfTheCommittedListing) {
  // The result is a text of the differences, empty if there are none, so a failure prints what
  // changed. An intended change to a class needs the same change in the listing.
  const std::string differences =
      support::differencesFromListing(HOST_CLASSES_LISTING, listing(host));
  EXPECT_TRUE(differences.empty()) << differences;
}

TEST_F(Classes, AnEnumerationsMethodsReadForeignInputAsZero) {
  const qxArray plus = literal("Operator", "PLUS");
  EXPECT_EQ(host.construct(dotted("Operator"), {11.0}), plus);
  EXPECT_EQ(host.call(plus, "getValue"), qxArray(11));
  EXPECT_EQ(host.call(plus, "getLiteral"), qxArray("PLUS"));
  EXPECT_EQ(host.call(plus, "getPublicIdentifier"), qxArray("PLUS"));
  // PLUS is not a TagType, so it is read as 0, whose TagType literal is GENERIC.
  EXPECT_EQ(host.callStatic(dotted("TagType"), "getLiteral", {plus}), qxArray("GENERIC"));
  // The plain number 11 is not an Operator object either and is read as 0, not as PLUS. Operator
  // has no literal for 0, so the text is empty.
  EXPECT_EQ(host.callStatic(dotted("Operator"), "getLiteral", {11}), qxArray(""));
}

TEST_F(Classes, ValueObjectsCompareFieldByField) {
  const qxArray fresh = valueOf("CompositeEntry");
  const qxArray emptyCode = valueOf("CompositeEntry", {{"Code", ""}});
  // Host code sees the same empty text for an unset Code and an empty one. Only the comparisons
  // tell them apart, with unset as the smaller.
  EXPECT_EQ(host.get(emptyCode, "Code"), host.get(fresh, "Code"));
  EXPECT_EQ(compare(fresh, emptyCode), "nelt");
  EXPECT_EQ(compare(emptyCode, fresh), "ne");
  // A comparison called on an array uses its first element: the second one, `emptyCode`, would
  // give "ne".
  EXPECT_EQ(compare(Host::concatenate({fresh, emptyCode}), fresh), "eq");
  // Enabled is true by default, so the option with 0 is the smaller one.
  EXPECT_EQ(compare(valueOf("EnumOption", {{"Enabled", 0}}), valueOf("EnumOption")), "nelt");

  // An empty array, a number and an object of another value class are all refused with the same
  // error, instead of comparing as unequal.
  for (const qxArray& other : {qxArray(), qxArray(1.0), valueOf("EvalDef")}) {
    EXPECT_EQ(errorIdOf([&] { host.call(fresh, "lt", {other}); }), kInvalidHandle);
  }
  // The class lists getValue among its members, but only as a declaration.
  EXPECT_EQ(errorIdOf([&] { host.call(fresh, "getValue"); }), "KORVA:class:MethodWithoutBody");
}

}  // namespace
}  // namespace host_test
