// Order, hash, boxing and serializers of the value types.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kd/zero/meta/PropertySerializerRegistry.h"
#include "vevidiri/model/data/CompositeEntry.h"
#include "vevidiri/model/data/EnumOption.h"
#include "vevidiri/model/schema/ControllerDef.h"
#include "vevidiri/model/schema/EvalDef.h"
#include "vevidiri/model/schema/GlobalNodeRef.h"
#include "vevidiri_utils/model/util/DocRef.h"
#include "vevidiri_utils/model/util/FileType.h"

namespace kd::zero::meta {
namespace {

using namespace std::string_literals;
using namespace vevidiri::internal::config::data;
using namespace vevidiri::internal::config::schema;
using vevidiri::internal::util::DocRef;
using vevidiri::internal::util::FileType;
using CannotCast = Error<kd0::messages::CannotCastIncompatibleTypes>;

static_assert(std::is_polymorphic_v<CompositeEntry> && !std::is_polymorphic_v<EnumOption>);
// `std::vector` moves its elements when it grows only if the move cannot throw; otherwise it
// copies those that can be copied.
static_assert(std::is_nothrow_move_constructible_v<CompositeEntry>);

const DatatypeSerializer& serializerOf(const Type& type) {
  return *PropertySerializerRegistry::getInstance()->getDatatypeSerializer(type);
}

// Expects the values in strictly ascending order and tests each pair in both directions, as well
// as each value against itself. The operators and the boxed equality must agree with
// `compareWith`.
template <class T>
void expectAscending(const std::vector<T>& values) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    for (std::size_t j = 0; j < values.size(); ++j) {
      SCOPED_TRACE(testing::Message() << i << " against " << j);
      // The difference of the two tests gives the sign: for i = 0 and j = 2 it is 0 - 1 = -1. So
      // `compareWith` has to return exactly -1, 0 or 1, not just some negative or positive number.
      EXPECT_EQ(values[i].compareWith(values[j]), (i > j) - (i < j));
      EXPECT_EQ(values[i] < values[j], i < j);
      EXPECT_EQ(values[i] != values[j], i != j);
      EXPECT_EQ(Value::of(values[i]) == Value::of(values[j]), i == j);
    }
  }
}

TEST(ValueType, OrdersFieldByField) {
  // Field decides first, then Code, then Bytes. An unset optional sorts before a set one, even an
  // empty one, which is why the entry with only Bytes "z" comes before the one with Code "".
  expectAscending<CompositeEntry>({
      CompositeEntry().setField(u"a"),
      CompositeEntry().setField(u"a").setBytes(u"z"s),
      CompositeEntry().setField(u"a").setCode(u""s),
      CompositeEntry().setField(u"a").setCode(u"z"s),
      CompositeEntry().setField(u"ab"),
      CompositeEntry().setField(u"b"),
      CompositeEntry().setField(u"\U00010000"),  // By code unit, not by code point.
      CompositeEntry().setField(u"\uE000"),
  });
  // Enabled is true by default, and false sorts before true.
  expectAscending<EnumOption>({EnumOption().setEnabled(false), EnumOption()});
  // 0x80000000 after 5 shows that ordinals compare as unsigned; a signed 32-bit comparison would
  // make it negative. Key counts before the ordinal, so "a" with ordinal 1 still comes last.
  expectAscending<GlobalNodeRef>({GlobalNodeRef().setOrdinal(5),
                                  GlobalNodeRef().setOrdinal(0x80000000),
                                  GlobalNodeRef().setKey(u"a").setOrdinal(1)});
}

TEST(ValueType, HashesTheFieldsThatAreSetInOrder) {
  // The reference for the checks below: an object of text fields must hash like the plain sequence
  // of its set texts.
  const auto hashOf = [](const std::vector<std::u16string>& texts) {
    return Value::of(texts).hash();
  };
  const std::hash<CompositeEntry> hash;
  const CompositeEntry entry = CompositeEntry().setField(u"f");
  EXPECT_EQ(hash(entry), hashOf({u"f"}));
  // An unset optional adds nothing to the hash, while one set to an empty text adds an element.
  // The two states compare as different, so they should not be folded alike.
  EXPECT_EQ(hash(CompositeEntry(entry).setBytes(u""s)), hashOf({u"f", u""}));
  EXPECT_EQ(hash(CompositeEntry(entry).setCode(u"c"s).setBytes(u"b"s)), hashOf({u"f", u"c", u"b"}));
  EXPECT_EQ(Value::of(entry).hash(), hash(entry));
  EXPECT_NE(EnumOption().hash(), EnumOption().setEnabled(false).hash());
}

// A hash is the same in every process built with the same standard library: its string hash,
// folded with the 64-bit constants of `hash_combine`, which not every Boost version uses.
TEST(ValueType, HashesByTheFixedFold) {
  EXPECT_EQ(std::hash<EnumOption>()(EnumOption()), 0x2771156e947d47adU);
  EXPECT_EQ(EnumOption().setValue(u"on").setDisplayValue(u"On"s).setEnabled(false).hash(),
            0x173dc7ee06b80586U);
  EXPECT_EQ(CompositeEntry().setField(u"field").setCode(u"c"s).hash(), 0x63389c3ca88161f7U);
  EXPECT_EQ(GlobalNodeRef().setKey(u"k").setOrdinal(7).hash(), 0x5eba91da19d6275bU);
}

// Gives content of the same type as the given value but different from it, provided that a string
// is not already "other" and a number is not 7. A field of a type other than string, boolean or
// unsigned integer needs a branch of its own, or the setter will refuse the content.
Value somethingElseThan(const Value& value) {
  if (value.getType() == StandardTypes::stringMeta()) return Value::of(u"other");
  if (value.getType() == StandardTypes::booleanMeta()) return Value::of(!value.getValue<bool>());
  return Value::of(7U);
}

template <class T>
class EveryValueType : public testing::Test {};
using ValueTypes = testing::Types<CompositeEntry, EnumOption, ControllerDef, EvalDef, GlobalNodeRef,
                                  DocRef, FileType>;
// The empty last argument avoids the warning some compilers give when a variadic macro gets no
// argument for its variadic part.
TYPED_TEST_SUITE(EveryValueType, ValueTypes, );

TYPED_TEST(EveryValueType, ItsSerializerChangesOneFieldOfACopy) {
  const DataType type = TypeParam::metaType();
  const DatatypeSerializer& serializer = serializerOf(type);
  const Value initial = serializer.createDefaultValue();
  // Sets one field at a time, starting from `initial` each time, so that a setter which touched a
  // neighbouring field would show in the inner loop.
  for (const Property& field : type->getOwnProperties()) {
    const Value content = somethingElseThan(serializer.getPropertyValue(initial, field));
    const Value changed = serializer.setPropertyValue(initial, field, content);
    EXPECT_NE(changed, initial);
    for (const Property& each : type->getOwnProperties()) {
      EXPECT_EQ(serializer.getPropertyValue(changed, each),
                each == field ? content : serializer.getPropertyValue(initial, each));
    }
    // No field here holds a double, so 1.5 must be refused for every one of them.
    EXPECT_THROW(serializer.setPropertyValue(initial, field, Value::of(1.5)), CannotCast);
  }
  // Checked after all the setters have run: they must work on copies and leave the value they were
  // given at its defaults.
  EXPECT_EQ(initial.getValue<TypeParam>(), TypeParam());
}

TEST(ValueType, OnlyAnEmptyValueUnsetsAnOptionalField) {
  const DatatypeSerializer& serializer = serializerOf(CompositeEntry::metaType());
  const Property code = Meta::at<Meta::kCompositeEntry_Code>();
  const Value entry = Value::of(CompositeEntry().setCode(u"c"s));
  const Value none = Value::none(StandardTypes::stringMeta());
  // This has the string type but no payload and is not marked as empty, so it reads as the default
  // string. Setting it leaves Code set to "", whereas `none` leaves Code unset.
  const Value withoutPayload({StandardTypes::stringMeta(), ValueFlags::Single});

  const Value unset = serializer.setPropertyValue(entry, code, none);
  EXPECT_EQ(unset, Value::of(CompositeEntry()));
  EXPECT_EQ(serializer.getPropertyValue(unset, code), none);
  EXPECT_EQ(serializer.setPropertyValue(entry, code, withoutPayload),
            Value::of(CompositeEntry().setCode(u""s)));
  // Field is not optional, so it has no unset state that an empty value could stand for.
  EXPECT_THROW(serializer.setPropertyValue(entry, Meta::at<Meta::kCompositeEntry_Field>(), none),
               CannotCast);
}

TEST(ValueType, ItsSerializerRefusesForeignFieldsAndValues) {
  using NoSuchProperty = Error<kd0::messages::NoSuchProperty>;
  const DatatypeSerializer& serializer = serializerOf(GlobalNodeRef::metaType());
  const Value node = serializer.createDefaultValue();
  const Property key = Meta::at<Meta::kGlobalNodeRef_Key>();

  // The property belongs to another class, so it is refused before the value matters. A
  // default-constructed property is refused in the same way.
  EXPECT_THROW(serializer.getPropertyValue(node, Meta::at<Meta::kReferableDef_Key>()),
               NoSuchProperty);
  EXPECT_THROW(serializer.setPropertyValue(node, Property(), Value::of(u"a")), NoSuchProperty);
  EXPECT_THROW(serializer.getPropertyValue(Value::of(EvalDef()), key), CannotCast);
  // The type is right here, but an empty optional holds no object whose field could be read.
  EXPECT_THROW(serializer.getPropertyValue(serializer.createEmptyOptionalValue(), key), CannotCast);
}

TEST(ValueType, CombinesIntoSequencesAndSets) {
  const DataType type = GlobalNodeRef::metaType();
  const Value a = Value::of(GlobalNodeRef().setKey(u"a"));
  const Value b = Value::of(GlobalNodeRef().setKey(u"b"));
  // The sequence keeps order and duplicates; the set built from the same input sorts it and drops
  // the second b.
  EXPECT_THAT(serializerOf(type).combineAsUnmanagedSequenceValue(type, {b, a, b}).extract(),
              testing::ElementsAre(b, a, b));
  EXPECT_THAT(serializerOf(type).combineAsUnmanagedSetValue(type, {b, a, b}).extract(),
              testing::ElementsAre(a, b));
}

TEST(ValueType, IsReadFromItsReflectiveFormAndWithoutPayload) {
  const DataType type = EnumOption::metaType();
  // Only Value is filled in. Fields left out of the map take their defaults when the object is
  // read, so the result equals an EnumOption with just that one setter called.
  ReflectiveDataType option = {type, {{Meta::at<Meta::kEnumOption_Value>(), Value::of(u"on")}}};
  const Value boxed = option.toValue();
  EXPECT_EQ(boxed.getValue<EnumOption>(), EnumOption().setValue(u"on"));
  EXPECT_EQ(boxed.getValue<zqboost::optional<EnumOption>>().value(), EnumOption().setValue(u"on"));
  // A single value without payload reads as a default object, whose Enabled is true rather than
  // zero-initialized.
  EXPECT_TRUE(Value({type, ValueFlags::Single}).getValue<EnumOption>().getEnabled());

  // Filling the map does not check the content. The string in a boolean field is refused only once
  // the object is boxed and read.
  option.fields[Meta::at<Meta::kEnumOption_Enabled>()] = Value::of(u"yes");
  EXPECT_THROW(option.toValue().getValue<EnumOption>(), CannotCast);
}

}  // namespace
}  // namespace kd::zero::meta
