// The boxing and the serializers of enumerations.
#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fundix/Text.h"
#include "kd/zero/meta/PropertySerializerRegistry.h"
#include "vevidiri/model/expr/Operator.h"
#include "vevidiri/model/runtime/TagType.h"

namespace kd::zero::meta {
namespace {

using testing::ElementsAre;
using vevidiri::internal::config::expr::Meta;
using vevidiri::internal::config::expr::Operator;
using vevidiri::internal::config::runtime::TagType;
using CannotCast = Error<kd0::messages::CannotCastIncompatibleTypes>;
using enum Operator;

const Enum& operatorType() { return enumTypeOf<Operator>(); }

// The pointer from the registry is dereferenced unchecked, so the key must be one that has a
// serializer for the type: "", "ID" or "PublicID" in these tests.
const PropertySerializer& serializer(std::string_view key, const Enum& type = operatorType()) {
  return *PropertySerializerRegistry::getInstance()->getPropertySerializer(type, key);
}

TEST(Enumeration, EveryLiteralSurvivesEveryTextForm) {
  int literals = 0;
  // Walks the slots of the whole package by number. A slot that holds anything but an enumeration
  // literal gives an empty `literal` and is skipped.
  for (std::size_t number = 0; number < Meta::size(); ++number) {
    const auto literal = Meta::getInstance()->slot(number).as<EnumLiteral>();
    if (!literal) continue;
    ++literals;
    const Enum type = literal->getParentEnum();
    const Value value = Value::ofEnum(type, literal->getValue());
    // The key selects the text form. NOT, whose value is 3, is written "NOT" under "" and
    // "PublicID" but "3" under "ID".
    const std::pair<std::string, std::u16string> forms[] = {
        {"", literal->getName()},
        {"ID", fz::i18n::utf8_to_ustring(std::to_string(literal->getValue()))},
        {"PublicID", literal->getName()},
    };
    for (const auto& [key, text] : forms) {
      EXPECT_EQ(serializer(key, type).serializeValue(value), text);
      EXPECT_EQ(serializer(key, type).parseValue(text, type), value);
      EXPECT_EQ(serializer(key, type).parseOptionalValue(text, type), value);
    }
  }
  // Without this count the loop would also pass if it recognised no literal at all. It has to
  // follow when literals are added or removed.
  EXPECT_EQ(literals, 44);
}

TEST(Enumeration, RefusesATextThatStandsForNoLiteral) {
  for (const char* key : {"", "ID", "PublicID"}) {
    // Case, spaces and number format are strict, and an absent number is refused like an unknown
    // name. 4294967297 is 2^32 + 1, so cutting it to 32 bits would wrongly turn it into 1.
    for (const char* text : {"", "eq", " EQ", "EQUAL", "0", "-0", "21", " 3", "3 ", "3.0", "+",
                             "+-3", "4294967297", "-2147483648"}) {
      EXPECT_THROW(serializer(key).parseValue(fz::i18n::utf8_to_ustring(text), operatorType()),
                   zqboost::bad_lexical_cast)
          << key << " " << text;
    }
  }
  // Names and numbers are not interchangeable: "3" is good only under "ID", and "NOT" only under
  // the keys that write names. A plus sign and leading zeros are still accepted in a number.
  EXPECT_THROW(serializer("").parseValue(u"3", operatorType()), zqboost::bad_lexical_cast);
  EXPECT_THROW(serializer("ID").parseValue(u"NOT", operatorType()), zqboost::bad_lexical_cast);
  EXPECT_EQ(serializer("ID").parseValue(u"+03", operatorType()), Value::of(NOT));
}

TEST(Enumeration, WritesAValueWithoutALiteralOnlyAsANumber) {
  // The default is the number 0, which no Operator literal has. The name forms therefore write an
  // empty text, which they would refuse to parse again.
  const Value zero = serializer("").createDefaultValue(operatorType());
  EXPECT_EQ(serializer("").serializeValue(zero), u"");
  EXPECT_EQ(serializer("PublicID").serializeValue(zero), u"");
  EXPECT_EQ(serializer("ID").serializeValue(zero), u"0");
  EXPECT_EQ(serializer("ID").serializeValue(Value::of(Operator{-7})), u"-7");
}

TEST(Enumeration, IsReadAsItselfOrAsAnIntegerButNeverAsAnother) {
  const Value role = Value::of(TagType::ROLE);
  EXPECT_EQ(role.getValue<TagType>(), TagType::ROLE);
  // An enumeration can be read as an integer because its number is all that is needed. The reverse
  // is refused below: the long 4 is not taken for ROLE, although ROLE is 4.
  EXPECT_EQ(role.getValue<unsigned int>(), 4U);
  EXPECT_EQ(Value::of(Operator{-7}).getValue<long>(), -7);
  EXPECT_THROW(role.getValue<Operator>(), CannotCast);
  EXPECT_THROW(Value::of(4L).getValue<TagType>(), CannotCast);
  EXPECT_THROW(serializer("").serializeValue(role), CannotCast);
  EXPECT_THROW(serializer("").parseValue(u"EQ", role.getType()), CannotCast);
  EXPECT_THROW(serializer("").createDefaultValue(role.getType()), CannotCast);

  // An empty optional can only be read through an optional type; asking for the bare enumeration
  // throws, since there is no number to give.
  const Value absent = serializer("").createEmptyOptionalValue(operatorType());
  EXPECT_FALSE(absent.getValue<zqboost::optional<Operator>>().has_value());
  EXPECT_THROW(absent.getValue<Operator>(), CannotCast);
}

TEST(Enumeration, ACastErrorNamesTheValuesOwnTypeIfItHasOne) {
  const auto namedFor = [](const Value& value) {
    try {
      value.checkCompatible<Operator>();
    } catch (const CannotCast& error) {
      // The first argument of the message is the type name under test. `std::get` throws if that
      // argument is not a UTF-16 string, which fails the test as well.
      return std::get<std::u16string>(error.GetBaseMsgIDObj().arguments().at(0));
    }
    // Must differ from the empty text, which is the expected name for a value without a type.
    return std::u16string(u"no error");
  };
  EXPECT_EQ(namedFor(Value::of(TagType::ROLE)), u"vevidiri.internal.config.runtime.TagType");
  EXPECT_EQ(namedFor(Value()), u"");
}

TEST(Enumeration, CombinesIntoSequencesAndSets) {
  const std::vector<Value> values = {Value::of(LT), Value::of(EQ), Value::of(LT)};
  const Value sequence = serializer("").combineAsUnmanagedSequenceValue(operatorType(), values);
  // LT, EQ, LT becomes EQ, LT: the set drops the duplicate and sorts. Its hash equals that of a
  // sequence in this sorted order, yet it cannot be read as a vector.
  const Value set = serializer("").combineAsUnmanagedSetValue(operatorType(), values);

  EXPECT_EQ(sequence.extract(), values);
  EXPECT_THAT(set.getValue<std::set<Operator>>(), ElementsAre(EQ, LT));
  EXPECT_EQ(set.hash(), Value::of(std::vector{EQ, LT}).hash());
  EXPECT_THROW(set.getValue<std::vector<Operator>>(), CannotCast);
  // A sequence that has a type but no payload does not pass for an empty sequence; reading it
  // throws.
  EXPECT_THROW(Value({operatorType(), ValueFlags::Sequence}).getValue<std::vector<Operator>>(),
               CannotCast);
  EXPECT_THROW(serializer("").combineAsUnmanagedSetValue(operatorType(), {Value::of(u"EQ")}),
               CannotCast);
  // The type is checked before the elements matter, so even an empty list is refused for a foreign
  // enumeration.
  EXPECT_THROW(serializer("").combineAsUnmanagedSequenceValue(enumTypeOf<TagType>(), {}),
               CannotCast);
}

TEST(Enumeration, TheHashOfASequenceIsTheSameWithEveryVersionOfBoost) {
  EXPECT_EQ(Value::of(std::vector<Operator>()).hash(), 0U);
  // A fixed number pins the fold itself. Comparing two sequences with each other would not notice
  // if both hashes changed together.
  EXPECT_EQ(Value::of(std::vector{LT, EQ, Operator{-2}}).hash(), 0x7056d79d35e24232U);
}

}  // namespace
}  // namespace kd::zero::meta
