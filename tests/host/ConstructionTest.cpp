// Constructors, createInto methods and initialiser structures.
#include "host/HostFixture.h"

namespace host_test {
namespace {

using Construction = HostFixture;

const qxArray kUuid = "3f2504e0-4f89-41d3-9a0c-0305e82c3301";
const qxArray kNamedA = init({{"Key", "a"}});
const qxArray kTwoStructures = qxArray::structures({"Key"}, {"a", "b"});

struct InputCase {
  Host::Inputs inputs;
  /// The new element's `Key`; null if the inputs are refused.
  const char* key = nullptr;
  // Whether an element with kUuid exists after the call; a refused call must not leave one.
  bool takesUuid = false;
};

class InputRules : public HostFixture {
 protected:
  // Runs each row through create, where a null key stands for an expected kInvalidValue. An
  // accepted element is destroyed at the end of its turn, so that kUuid and the key a are free for
  // the next row.
  template <class Create>
  void check(const std::vector<InputCase>& cases, const Create& create) {
    for (const InputCase& each : cases) {
      SCOPED_TRACE(testing::PrintToString(each.inputs));
      qxArray element;
      EXPECT_EQ(errorIdOf([&] { element = create(each.inputs); }), each.key ? "" : kInvalidValue);
      EXPECT_EQ(exists(kUuid), each.takesUuid);
      if (qxIsEmpty(element)) continue;
      EXPECT_EQ(host.get(element, "Key"), qxArray(each.key));
      host.call(element, "destroy");
    }
  }
};

TEST_F(InputRules, AConstructorTakesOneStructureAndOneUuidInEitherOrder) {
  // Inputs after the second are not looked at, so "ignored" does no harm. Refused are two inputs
  // of a kind, an array of two structures, a number, and text that departs from the hyphenated
  // hexadecimal form: no hyphens, a final g, or a plus sign.
  check({{{}, ""},
         {{kNamedA}, "a"},
         {{kUuid}, "", true},
         {{kNamedA, kUuid}, "a", true},
         {{kUuid, kNamedA, "ignored"}, "a", true},
         {{kUuid, kUuid}},
         {{kNamedA, kNamedA}},
         {{kTwoStructures}},
         {{kUuid, 1.0}},
         {{"3f2504e04f8941d39a0c0305e82c3301"}},
         {{"3f2504e0-4f89-41d3-9a0c-0305e82c330g"}},
         {{"3f2504e0+4f89-41d3-9a0c-0305e82c3301"}}},
        [&](Host::Inputs inputs) {
          inputs.insert(inputs.begin(), model);
          return host.construct(dotted("ParamState"), inputs);
        });
}

TEST_F(InputRules, CreateIntoTakesTheStructureFirst) {
  const qxArray configuration = make("ConfigurationState");
  // Unlike the constructor, this method refuses a UUID ahead of the structure, and it accepts
  // kTwoStructures, returning an element with the first Key. A structure array without entries is
  // refused.
  check({{{}, ""},
         {{kUuid}, "", true},
         {{kTwoStructures}, "a"},
         {{kNamedA, kUuid, "ignored"}, "a", true},
         {{kUuid, kNamedA}},
         {{kNamedA, "no UUID"}},
         {{qxArray::structures({"Key"}, {})}},
         {{1.0}}},
        [&](const Host::Inputs& inputs) {
          return host.call(configuration, "createIntoParams", inputs);
        });
}

TEST_F(Construction, ChecksTheModelAndTheOwnerBeforeAnyOtherInput) {
  const qxArray dead = make("ConfigurationState");
  host.call(dead, "destroy");
  // The trailing 1.0 is itself an invalid input. The error ids below show that the first input is
  // judged before it, be it empty, a number, an element of the wrong class or a destroyed one.
  for (const qxArray& first : {qxArray(), qxArray(1.0), make("Branch"), dead}) {
    EXPECT_EQ(errorIdOf([&] {
                host.construct(dotted("Branch"), {first, 1.0});
              }),
              "kd0:messages:CannotCreateWithoutModel");
    EXPECT_EQ(errorIdOf([&] {
                host.callStatic(dotted("ConfigurationState"), "createIntoTags", {first, 1.0});
              }),
              kInvalidHandle);
  }
}

TEST_F(Construction, ARefusedInsertionLeavesTheNewElementWithoutAContainer) {
  const qxArray configuration = make("ConfigurationState");
  const qxArray first = host.call(configuration, "createIntoParams", {kNamedA});
  EXPECT_EQ(errorIdOf([&] {
              host.call(configuration, "createIntoParams", {kNamedA, kUuid});
            }),
            kUniqueness);
  EXPECT_EQ(entries(configuration, "Params"), first);
  // The second element was created before its key a clashed. It survives the destruction of the
  // configuration, which shows that the configuration does not contain it.
  host.call(configuration, "destroy");
  EXPECT_TRUE(exists(kUuid));
}

TEST_F(Construction, NestedStructuresBecomeChildren) {
  // The values run structure by structure: NumericConstant with 2, then StringConstant with "s".
  // MetaClass takes a dotted name or a class object.
  const qxArray leaves = qxArray::structures(
      {"MetaClass", "Value"}, {dotted("NumericConstant"), 2,
                               host.callStatic(dotted("StringConstant"), "StaticMetaClass"), "s"});
  const qxArray ref = init({{"MetaClass", dotted("Ref")}, {"Symbol", "x"}});
  // MetaClass comes after Operands here, so the class has to be found by field name and not by
  // position.
  const qxArray sum = init({{"Operands", leaves}, {"MetaClass", dotted("NumericOperation")}});
  const qxArray root =
      make("BooleanOperation", {{"Operator", "GT"}, {"Operands", qxArray::cells({sum, ref})}});

  EXPECT_EQ(host.get(root, "Operator"), literal("Operator", "GT"));
  const qxArray operands = host.get(root, "Operands");
  ASSERT_EQ(operands.size(), 2U);
  EXPECT_EQ(host.get(Host::objectAt(operands, 1), "Symbol"), qxArray("x"));
  const qxArray inner = host.get(Host::objectAt(operands, 0), "Operands");
  EXPECT_EQ(inner.className(), dotted("Constant"));
  EXPECT_EQ(host.get(Host::objectAt(inner, 0), "Value"), qxArray(2.0));
  EXPECT_EQ(host.get(Host::objectAt(inner, 1), "Value"), qxArray("s"));
}

TEST_F(Construction, AnInitialiserCannotNestDeepEnoughToExhaustTheStack) {
  Host::Inputs inputs = {model, init({{"MetaClass", dotted("Ref")}})};
  // Wraps the current initialiser in one more UntypedOperation. The old one is moved into the
  // fields before its slot is filled again, which avoids copying the growing nest.
  const auto nest = [&] {
    Fields fields = {{"MetaClass", dotted("UntypedOperation")}};
    fields.emplace_back("Operands", std::move(inputs[1]));
    inputs[1] = init(std::move(fields));
  };
  const auto construct = [&] { host.construct(dotted("UntypedOperation"), inputs); };
  // A thousand wrappers around the Ref are accepted; one more must end in an ordinary error.
  for (int depth = 0; depth < 1000; ++depth) nest();
  EXPECT_EQ(errorIdOf(construct), "");
  nest();
  EXPECT_EQ(errorIdOf(construct), kInvalidValue);
}

TEST_F(Construction, ABadInitialiserCreatesAndReplacesNothing) {
  const qxArray param = make("ParamState");
  const qxArray integer = dotted("IntegerParamData");
  const qxArray data = host.call(param, "createIntoData", {init({{"MetaClass", integer}})});

  // The first five rows fail on MetaClass itself. The others name IntegerParamData, which is
  // acceptable, and fail on a second field: an unknown name, a fraction for an integer, text for
  // numbers, or an element as Help.
  const std::pair<Fields, std::string> cases[] = {
      {{{"MetaClass", dotted("NumericParamData")}}, kInvalidValue},
      {{{"MetaClass", dotted("Branch")}}, kInvalidValue},
      {{{"MetaClass", dotted("EnumOption")}}, kInvalidValue},
      {{{"MetaClass", "no.such.Class"}}, kInvalidValue},
      {{{"MetaClass", 1.0}}, kInvalidValue},
      {{{"MetaClass", integer}, {"Nonsense", 1.0}}, "kd0:messages:NoSuchProperty"},
      {{{"MetaClass", integer}, {"Value", 0.5}}, "KORVA:class:ValueDoesNotFit"},
      {{{"MetaClass", integer}, {"AllowedValues", "1"}}, kInvalidValue},
      {{{"MetaClass", integer}, {"Help", param}}, kCannotCast},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(errorIdOf([&] {
                // kUuid marks the attempted element, so that one left behind by a failed call
                // would be found.
                host.call(param, "createIntoData", {init(each.first), kUuid});
              }),
              each.second);
    EXPECT_EQ(host.get(param, "Data"), data);
    EXPECT_FALSE(exists(kUuid));
  }
  // Category takes no nested structure, and Data takes no existing element in an initialiser,
  // although its setter does.
  EXPECT_EQ(errorIdOf([&] { make("ParamState", {{"Category", init({})}}); }), kCannotCast);
  EXPECT_EQ(errorIdOf([&] { make("ParamState", {{"Data", data}}); }), kCannotCast);
  EXPECT_EQ(errorIdOf([&] {
              make("CategoryState", {{"Params", param}});
            }),
            "kd0:messages:CannotSetReadOnlyProperty");
}

}  // namespace
}  // namespace host_test
