// The sequences, sets and maps of values.
#include <cmath>
#include <numeric>

#include "collections/Fixture.h"
#include "vevidiri/collections/Factories.h"

namespace collections {
namespace {

using CannotCast = Error<messages::CannotCastIncompatibleTypes>;
using schema::ControllerDef;

// Drives sequences, a set and a map of plain values through their typed and their generic
// interfaces, and checks contents, exceptions and the number of announcements. Two sequences of
// one owner serve most of the tests: `list` keeps repeated values, `unique` drops them. A
// `Watcher` counts from its creation on, so the preparations come before it. The owner is declared
// ahead of the references, which are initialised from it.
struct PrimitiveSequenceTest : Fixture {
  data::IntegerArrayParamData owner = make<data::IntegerArrayParamData>("owner");
  PrimitiveSequence<long>& list = owner.getValueMutable();
  PrimitiveSequence<long>& unique = owner.getAllowedValuesMutable();
};

TEST_F(PrimitiveSequenceTest, IsEditedByPositionAndReadByTheStandardAlgorithms) {
  static_assert(std::random_access_iterator<PrimitiveSequence<long>::iterator>);
  for (const long value : {5, 7, 5}) list.push_back(value);
  // The inserted value is the list's own entry: 5 7 5 becomes 5 7 7 5. Erasing index 2 then brings
  // back 5 7 5 and returns the position of the following 5.
  EXPECT_EQ(*list.insert(list.begin() + 1, list[1]), 7);
  EXPECT_EQ(*list.erase(list.begin() + 2), 5);
  EXPECT_EQ(std::accumulate(list.begin(), list.end(), 0L), 17);

  GenericPrimitiveSequenceInterface& generic = *list.getGenericInterface();
  EXPECT_EQ(generic.genericIndexOf(Value::of(5L)), 0);
  EXPECT_EQ(generic.genericIndexOf(Value::of(9L)), -1);
  // Removes just the first 5, leaving 7 5. Index 2 is then the size, which an insertion accepts as
  // the end: 7 5 9, and after the replacement 9 5 9.
  list.genericRemove(Value::of(5L));
  generic.genericInsert(Value::of(9L), 2);
  generic.genericReplace(Value::of(9L), 0);
  EXPECT_THAT(list, ElementsAre(9, 5, 9));
  EXPECT_EQ(generic.genericAt(1), Value::of(5L));
  EXPECT_THAT(list.getAllValues(), ElementsAre(Value::of(9L), Value::of(5L), Value::of(9L)));
}

TEST_F(PrimitiveSequenceTest, DropsTheDuplicatesAmongManyValuesAddedAtOnce) {
  std::vector<Value> values;
  // The values run 0 1 2 0 1 2 and so on. As 1 is already held, 0 and 2 are the only new ones, and
  // they follow it in the order of their first appearance.
  for (long i = 0; i < 100; ++i) values.push_back(Value::of(i % 3));
  unique.push_back(1);
  Transaction transaction = model.beginTransaction();
  unique.genericAddAll(values);
  list.genericAddAll(values);
  EXPECT_THAT(unique, ElementsAre(1, 0, 2));
  EXPECT_EQ(list.getAllValues(), values);
}

TEST_F(PrimitiveSequenceTest, DropsADuplicateSilentlyButAnnouncesEveryClear) {
  unique.push_back(1);
  unique.push_back(2);
  const Watcher watcher(model);
  unique.push_back(2);
  unique.genericAdd(Value::of(1L));
  // A refused insertion answers with the position of the entry already held, here index 1, and not
  // with the position asked for.
  EXPECT_EQ(unique.insert(unique.begin(), 2), unique.begin() + 1);
  // Value 2 is held at index 1, so it may not also go to index 0. The next line puts 1 where it
  // already stands. Both are dropped without a word.
  unique.getGenericInterface()->genericReplace(Value::of(2L), 0);
  unique.getGenericInterface()->genericReplace(Value::of(1L), 0);
  unique.genericRemove(Value::of(3L));
  EXPECT_EQ(watcher.announcements, 0);

  // The list is empty here and its clearing is announced all the same. Copying a sequence onto
  // itself adds one announcement more and must not lose the values on the way.
  list.clear();
  unique.copyValues(unique);
  EXPECT_EQ(watcher.announcements, 2);
  EXPECT_THAT(unique, ElementsAre(1, 2));
}

TEST_F(PrimitiveSequenceTest, TellsRealsApartAsTheirOwnEqualityDoes) {
  const auto real = make<data::DoubleParamData>("real");
  // Zero equals negative zero, so the second value is dropped. NaN does not equal itself, so both
  // NaNs are kept, and for the same reason the removal below finds nothing to remove.
  for (const double value : {0.0, -0.0, std::nan(""), std::nan("")}) {
    real.getAllowedValuesMutable().push_back(value);
  }
  real.getAllowedValuesMutable().genericRemove(Value::of(std::nan("")));
  EXPECT_THAT(real.getAllowedValues(), ElementsAre(0.0, testing::IsNan(), testing::IsNan()));
}

TEST_F(PrimitiveSequenceTest, RefusesBadPositionsAndTypesBeforeAnyChange) {
  unique.push_back(1);
  GenericPrimitiveSequenceInterface& generic = *unique.getGenericInterface();
  const Watcher watcher(model);
  EXPECT_THROW(generic.genericAt(1), std::out_of_range);
  // The value is a duplicate that would be dropped at a valid index. The exception shows that the
  // position is checked first.
  EXPECT_THROW(generic.genericInsert(Value::of(1L), 2), std::out_of_range);
  EXPECT_THROW(generic.genericReplace(Value::of(1L), 1), std::out_of_range);
  // The largest index would wrap to 0 if one were added to it in a range check.
  EXPECT_THROW(generic.genericRemoveAt(~0UL), std::out_of_range);
  EXPECT_THROW(unique.insert(unique.begin() - 1, 2), std::out_of_range);
  EXPECT_THROW(unique.erase(unique.end()), std::out_of_range);
  // Index 0 is valid in `unique`, so what is refused is an iterator of another sequence.
  EXPECT_THROW(unique.erase(list.begin()), std::out_of_range);
  EXPECT_THROW(unique.genericAdd(Value::of(u"1")), CannotCast);
  EXPECT_THROW(unique.copyContents(make<data::DoubleParamData>("real").getAllowedValues()),
               std::bad_cast);
  EXPECT_EQ(watcher.announcements, 0);
  EXPECT_THAT(unique, ElementsAre(1));
}

TEST_F(PrimitiveSequenceTest, WorksWithoutOwnerOrProperty) {
  PrimitiveSequence<bool> flags({}, nullptr, nullptr);
  for (const bool flag : {true, false, true}) flags.push_back(flag);
  EXPECT_EQ(flags.getGenericInterface()->genericAt(1), Value::of(false));
  EXPECT_EQ(std::count(flags.begin(), flags.end(), true), 2);
}

using PrimitiveSetTest = Fixture;

// The set is made through the factory of its value type and reached through the abstract
// interface, since it offers no generic one. Its order is not that of insertion: the role goes in
// first and comes out last.
TEST_F(PrimitiveSetTest, ComesFromTheFactoryKeepsItsOrderAndRollsBack) {
  const auto owner = make<TagState>("owner");
  const std::unique_ptr<AbstractOwnedCollection> made(
      ValueTraits<TagType>::type()->getCollectionFactory()(
          owner, owner.getTagged().getCollectionProperty()));
  auto& set = dynamic_cast<AbstractPrimitiveCollection&>(*made);
  EXPECT_EQ(set.getKind(), AbstractPrimitiveCollection::SET);
  EXPECT_EQ(set.getGenericInterface(), nullptr);

  const Value role = Value::of(TagType::ROLE);
  const Value product = Value::of(TagType::PRODUCT);
  // Three additions, the repeated role included, and the removal of a missing value make four.
  // Unlike a unique sequence, the set also announces calls that change nothing. The value of a
  // wrong type is refused before it is announced.
  EXPECT_EQ(announcementsOf([&] {
              for (const Value& value : {role, product, role}) set.genericAdd(value);
              set.genericRemove(Value::of(TagType::OWNER));
              EXPECT_THROW(set.genericAdd(Value::of(4L)), CannotCast);
            }),
            4);
  {
    // Ends with its block without a commit, which undoes the changes made here, the final `clear`
    // included.
    const Transaction abandoned = model.beginTransaction();
    set.genericAdd(Value::of(TagType::OWNER));
    set.genericRemove(Value::of(TagType::OWNER));
    set.genericRemove(role);
    EXPECT_THAT(set.getAllValues(), ElementsAre(product));
    set.clear();
  }
  EXPECT_THAT(set.getAllValues(), ElementsAre(product, role));
}

// Both definitions have the id "a", which is their key in the map, but differ in their class. They
// therefore collide without being equal.
struct PrimitiveMapTest : Fixture {
  static ControllerDef controller(const char16_t* id, const char16_t* hostClass) {
    return ControllerDef().setId(id).setClass(hostClass);
  }

  schema::SchemaData owner = make<schema::SchemaData>("owner");
  PrimitiveMap<std::u16string, ControllerDef>& map = owner.getControllersMutable();
  ControllerDef first = controller(u"a", u"First");
  ControllerDef second = controller(u"a", u"Second");
};

TEST_F(PrimitiveMapTest, SettlesACollisionAsItIsTold) {
  map.insert(first, REPORT_COLLISION);
  const Watcher watcher(model);
  // An equal value under the same key is no collision, even when collisions are to be reported.
  map.insert(first, REPORT_COLLISION);
  map.insert(second, KEEP_EXISTING);
  // The generic addition keeps the existing entry, as KEEP_EXISTING does. The generic removal
  // compares the whole value and not just the key, so it leaves `first` where it is.
  map.genericAdd(Value::of(second));
  map.genericRemove(Value::of(second));
  EXPECT_THROW(map.insert(second, REPORT_COLLISION), Error<messages::UniquenessConstraint>);
  EXPECT_EQ(watcher.announcements, 0);
  EXPECT_THAT(map.getAllValues(), ElementsAre(Value::of(first)));

  map.insert(second, REPLACE_EXISTING);
  EXPECT_THAT(map.getAllValues(), ElementsAre(Value::of(second)));
  map.genericRemove(Value::of(second));
  EXPECT_TRUE(map.empty());
}

TEST_F(PrimitiveMapTest, IsReadByKey) {
  map.insert(first, REPORT_COLLISION);
  map.insert(controller(u"B", u""), REPORT_COLLISION);
  const GenericPrimitiveAssociativeInterface& generic = *map.getGenericInterface();
  // Keys are ordered by code unit, which puts "B" (0x42) before "a" (0x61). Case counts in a
  // lookup too: "b" finds nothing and gives an empty result, while a key of a wrong type throws.
  EXPECT_THAT(generic.genericKeys(), ElementsAre(Value::of(u"B"), Value::of(u"a")));
  EXPECT_THAT(generic.genericGet(Value::of(u"a")), ElementsAre(Value::of(first)));
  EXPECT_THAT(generic.genericGet(Value::of(u"b")), ElementsAre());
  EXPECT_THROW(generic.genericGet(Value::of(1L)), CannotCast);
  EXPECT_EQ(generic.getQualifierType(), meta::StandardTypes::stringMeta());
}

}  // namespace
}  // namespace collections
