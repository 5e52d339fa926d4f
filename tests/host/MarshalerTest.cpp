// The marshalers of the value types and the enumerations.
#include "fundix/Text.h"
#include "hobj/Package.h"
#include "host/HostFixture.h"
#include "kd/zero/hb/MetaMarshalerRegistry.h"
#include "kd/zero/meta/MetaRegistry.h"

namespace host_test {
namespace {

using namespace kd::zero;

class Marshalers : public HostFixture {
 protected:
  auto marshalerFor(const std::string& name) const {
    return hb::marshalerOf(
        meta::MetaRegistry::getInstance()->getType(fz::i18n::utf8_to_ustring(dotted(name))));
  }

  /// A row of the type's values. Those of rank 1 are less than those of rank 2.
  qxArray row(const std::string& name, const std::vector<std::int32_t>& ranks) const {
    // For an enumeration, whose superclass is int32, ranks are the literals' numbers. For a value
    // class a rank becomes the text of the second member, so "1" sorts before "2".
    const hobj::ClassSummary summary = host.describe(dotted(name));
    if (summary.superclass == "int32")
      return host.construct(dotted(name), {qxArray::numbers(ranks)});
    Host::Inputs values;
    for (const int rank : ranks) {
      values.push_back(valueOf(name, {{summary.members[1].name, std::to_string(rank)}}));
    }
    return Host::concatenate(values);
  }
};

TEST_F(Marshalers, RoundTripSingleValuesListsAndEmptyValues) {
  for (const char* name :
       {"CompositeEntry", "EnumOption", "ConditionType", "ExprType", "Operator", "ValueType",
        "TagType", "UserFacingStringEscape", "ControllerDef", "EvalDef", "GlobalNodeRef"}) {
    SCOPED_TRACE(name);
    const auto marshaler = marshalerFor(name);
    EXPECT_EQ(marshaler->getHostClassName(), dotted(name));

    const Value single = marshaler->fromQxArray(row(name, {2}));
    EXPECT_EQ(single.getKind(), ValueFlags::Single);
    EXPECT_EQ(marshaler->toQxArray(single), row(name, {2}));

    const qxArray list = row(name, {2, 1, 2});
    EXPECT_EQ(marshaler->toQxArray(marshaler->fromQxArray(list)), list);
    // Converting to a set sorts and drops repeats: 2, 1, 2 becomes 1, 2, whereas the plain
    // conversion above keeps the list as given.
    EXPECT_EQ(marshaler->toQxArray(marshaler->toSetValue(list)), row(name, {1, 2}));

    // An empty array still carries its class, which lets it come back as none of the same type.
    // Asked for a sequence, the marshaler gives an empty sequence instead of none.
    const qxArray empty = marshaler->toQxArray(Value::none(marshaler->getType()));
    EXPECT_TRUE(qxIsEmpty(empty) && qxIsClass(empty, dotted(name)));
    EXPECT_TRUE(marshaler->fromQxArray(empty) == Value::none(marshaler->getType()));
    EXPECT_EQ(marshaler->toSequenceValue(empty).getKind(), ValueFlags::Sequence);

    // A number, a value of another class and a model are foreign to each type in the loop.
    for (const qxArray& foreign : {qxArray(2), valueOf("DocRef"), model}) {
      EXPECT_FALSE(marshaler->isCorrectType(&foreign));
      EXPECT_EQ(errorIdOf([&] { marshaler->fromQxArrayTyped(foreign); }), kCannotCast);
      EXPECT_EQ(errorIdOf([&] { marshaler->toValueVector(foreign); }), kCannotCast);
    }
    EXPECT_EQ(errorIdOf([&] { marshaler->toQxArrayTyped(Value::of(2L)); }), kCannotCast);
  }
}

TEST_F(Marshalers, OfEnumerationsConvertTextAndNothingElse) {
  const auto marshaler = marshalerFor("TagType");
  // Text passes through toValueVector in the given order, OWNER as 2 and PRODUCT as 1.
  const qxArray texts = qxArray::cells({"OWNER", "PRODUCT"});
  EXPECT_EQ(marshaler->fromValueVector(marshaler->toValueVector(texts)), row("TagType", {2, 1}));
  EXPECT_EQ(marshaler->toQxArray(marshaler->fromQxArray("OWNER")), row("TagType", {2}));
  // The strict conversion refuses even the texts accepted above, a number without a literal, and a
  // literal of another enumeration whose number TagType also uses.
  for (const qxArray& refused : {texts, row("TagType", {99}), row("Operator", {1})}) {
    EXPECT_THAT([&] { marshaler->fromQxArrayTyped(refused); },
                testing::ThrowsMessage<Error<kd0::messages::CannotCastIncompatibleTypes>>(
                    testing::HasSubstr(dotted("TagType"))));
  }

  // With the package withdrawn, text can no longer be matched to a literal. This comes last, since
  // the conversions above need the package.
  hobj::HCSPackage::getPackage(hobj::internHostName(kPackages[2]))->withdraw();
  EXPECT_EQ(errorIdOf([&] { marshaler->toValueVector("OWNER"); }), kCannotCast);
}

}  // namespace
}  // namespace host_test
