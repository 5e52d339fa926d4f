// Sets of elements, keyed maps, and the views of sets and sequences.
#include <algorithm>
#include <functional>

#include "collections/Fixture.h"

namespace collections {
namespace {

// The base class is built before its members, so make can be used in their initialisers.
struct States : Fixture {
  ParamState a = make<ParamState>("a");
  ParamState b = make<ParamState>("b");
  ParamState c = make<ParamState>("c");
};

// The set is a reference into the tag, so tag has to be declared first, and every change made
// through set is a change to that tag.
struct SetTest : States {
  TagState tag = make<TagState>("tag");
  UnorderedElementSet<ControllableState>& set = tag.getTaggedMutable();
};

TEST_F(SetTest, HoldsEachElementOnceAndKeepsTheOppositeEndInStep) {
  const auto [position, inserted] = set.insert(a);
  EXPECT_TRUE(inserted && *position == a);
  // A set keeps no positions, so an index of 99, far beyond its single element, still simply adds
  // b.
  set.genericEnsureAt(b, 99);
  EXPECT_EQ(show(b.getTags()), "tag");

  // The watcher starts after the two real inserts, so it covers just the calls that must change
  // nothing: a repeated insert, a null one, removing the absent c and erasing the end.
  const Watcher watcher(model);
  EXPECT_EQ(set.insert(a), std::pair(set.find(a), false));
  EXPECT_EQ(set.insert({}), std::pair(set.end(), false));
  set.remove(c);
  EXPECT_THROW(set.erase(set.end()), std::out_of_range);
  EXPECT_EQ(watcher.announcements, 0);

  set.remove(a);
  EXPECT_EQ(showAll(set), "b");
  EXPECT_FALSE(a.hasTags());
}

TEST_F(SetTest, AWalkThatErasesMeetsEveryElement) {
  using Position = decltype(set.begin());
  // The walk may take the position that erase returns, step on before erasing, or step on and then
  // remove the tag from the element's side, which changes the set behind the iterator's back.
  const std::function<void(Position&)> waysToErase[] = {
      [&](Position& position) { position = set.erase(position); },
      [&](Position& position) { set.erase(position++); },
      [&](Position& position) { (*position++).getTagsMutable().remove(tag); },
  };
  const auto d = make<ParamState>("d");
  for (const auto& erase : waysToErase) {
    // The null ParamState equals no element, so its round erases all four; the rounds for a and c
    // leave one survivor.
    for (const ParamState& spared : {a, c, ParamState()}) {
      for (const ParamState& param : {a, b, c, d}) set.insert(param);
      std::vector<ControllableState> met;
      for (Position position = set.begin(); position != set.end();) {
        met.push_back(*position);
        if (*position == spared) {
          ++position;
        } else {
          erase(position);
        }
      }
      EXPECT_EQ(showAll(met), "a b c d");
      EXPECT_EQ(show(set), spared ? show(spared) : "");
      // This empties the set for the next round. After the null round it is empty already.
      set.remove(spared);
    }
  }

  for (const ParamState& param : {a, b, c}) set.insert(param);
  // The loop advances only after destroy() has run, so its iterator must cope with losing the
  // element it stands on.
  for (const ControllableState& state : set) state.destroy();
  EXPECT_TRUE(set.empty());
}

// The twin has the UUID of a but lives in another model. The set must compare elements, not UUIDs,
// or the second insert would be refused or the removal would hit the wrong one.
TEST_F(SetTest, TellsElementsWithOneUuidApart) {
  const Model elsewhere = Model::create();
  const auto twin = ParamState::create(elsewhere, a.getUuid());
  set.insert(a);
  set.insert(twin);
  set.remove(a);
  EXPECT_THAT(set, ElementsAre(twin));
}

// The basic clear takes a out, yet a still lists the tag and the dangling proxy stays in the set.
// The full clear removes that proxy too and takes the tag off b.
TEST_F(SetTest, BasicClearLeavesProxiesAndOppositeEnds) {
  set.insert(a);
  set.insert(danglingProxy<ParamState>());
  set.genericBasicClear();
  EXPECT_EQ(show(set), "~dead");
  EXPECT_TRUE(a.hasTags());

  set.insert(b);
  set.genericClear();
  EXPECT_TRUE(set.holdsNothing());
  EXPECT_FALSE(b.hasTags());
}

struct MapTest : States {
  ConfigurationState owner = make<ConfigurationState>("owner");
  ElementMap<std::u16string, ParamState>& map = owner.getParamsMutable();
};

TEST_F(MapTest, OrdersKeysThatShareALongStart) {
  // A key that is the start of another comes first. Units must be compared whole: 0x00FF sorts
  // before 0x0100, although in little-endian memory its first byte, FF, is greater than 00. "abce"
  // comes last because it already differs at the fourth unit.
  const std::vector<std::u16string> ascending = {u"abcd",          u"abcdefg",  u"abcdefgh",
                                                 u"abcdefghi",     u"abcdefgi", u"abcd\u00FFzzz",
                                                 u"abcd\u0100aaa", u"abce"};
  // Inserting from the last key to the first ensures that the expected order cannot come from the
  // order of insertion.
  for (auto key = ascending.rbegin(); key != ascending.rend(); ++key) {
    map.insert(ParamState::Builder(model).setKey(*key).create());
  }
  std::vector<std::u16string> keys;
  for (const auto& [key, param] : map) keys.push_back(key);
  EXPECT_EQ(keys, ascending);
}

TEST_F(MapTest, ALargeOneThatIsReadOftenFollowsChangesAndRollbacks) {
  for (int i = 0; i < 100; ++i) map.insert(make<ParamState>(std::to_string(i)));
  // Each expectation reads the key a hundred times, so an answer remembered from before a change
  // would show up. A null param stands for a missing key.
  const auto expectUnder = [&](const std::u16string& key, const ParamState& param) {
    for (int i = 0; i < 100; ++i) ASSERT_EQ(map[key], param);
  };
  expectUnder(u"a", {});
  map.insert(a);
  expectUnder(u"a", a);
  {
    // Nothing commits the transaction before its scope ends, so the new key is undone and a must
    // be found under its old key again.
    const Transaction transaction = model.beginTransaction();
    a.setKey(u"b");
    expectUnder(u"a", {});
    expectUnder(u"b", a);
  }
  expectUnder(u"b", {});
  expectUnder(u"a", a);
  map.genericRemove(a);
  expectUnder(u"a", {});
}

TEST_F(MapTest, IsOrderedByCodeUnitsAndReadByKey) {
  static_assert(std::bidirectional_iterator<ElementMap<std::u16string, ParamState>::iterator>);
  for (const char* key : {"ab", "B", ""}) map.insert(make<ParamState>(key));
  map.insert(b);
  map.insert(a);

  std::u16string keys;
  // The stored key is printed beside the param's own, so a difference between them would show. "B"
  // is 0x42 and "a" is 0x61, hence the capital comes first, after the empty key.
  for (const auto& [key, param] : map) keys += key + u"=" + param.getKey() + u" ";
  EXPECT_EQ(keys, u"= B=B a=a ab=ab b=b ");
  EXPECT_EQ(map.genericKeys().at(1), Value::of(u"B"));
  EXPECT_EQ(std::prev(map.end())->second, b);
  EXPECT_EQ(map[u"a"], a);
  EXPECT_FALSE(map[u"A"].get());
  EXPECT_TRUE(map.genericGet(Value::of(u"")));
  // A key of the wrong type is an error, unlike a missing key, which reads as null.
  EXPECT_THROW(map.genericGet(Value::of(1L)), Error<messages::CannotCastIncompatibleTypes>);
  EXPECT_EQ(map.getQualifierType(), meta::StandardTypes::stringMeta());
  EXPECT_EQ(map.size(), 5u);
}

TEST_F(MapTest, SettlesACollisionAsItIsTold) {
  map.insert(a);
  // Renaming b while it is outside the map gives two params that claim the key "a".
  b.setKey(u"a");
  {
    const Watcher watcher(model);
    // Inserting a again is no collision, as the entry is the same element. Removing b must compare
    // the element and not just its key, or it would take a out.
    map.insert(a, REPORT_COLLISION);
    map.insert(b, KEEP_EXISTING);
    map.genericRemove(b);
    EXPECT_THROW(map.genericAdd(b), Error<messages::UniquenessConstraint>);
    EXPECT_EQ(watcher.announcements, 0);
  }
  // Even the basic calls leave a in place: b neither displaces it nor takes it along when removed.
  map.basicAdd(b);
  map.basicRemove(b);
  EXPECT_EQ(show(map), "a");
  EXPECT_EQ(map.find(b), map.end());
  EXPECT_FALSE(b.container());

  // The replaced a loses its container, shown as "-", while b gains the owner.
  map.insert(b, REPLACE_EXISTING);
  EXPECT_EQ(show(map), "b");
  EXPECT_EQ(showAll(std::vector{a.container(), b.container()}), "- owner");
}

// Both params are destroyed after they were added, and new ones then claim the same keys. Neither
// insert nor basicAdd may treat the dead entries as collisions.
TEST_F(MapTest, ADeadEntryGivesWay) {
  for (const ParamState& param : {a, b}) {
    map.basicAdd(param);
    param.destroy();
  }
  const auto newA = make<ParamState>("a");
  const auto newB = make<ParamState>("b");
  map.insert(newA);
  map.basicAdd(newB);
  EXPECT_THAT(map.getAllValues(), ElementsAre(newA, newB));
}

TEST_F(MapTest, ErasingReleasesTheChildrenAndRefusesBadPositions) {
  for (const ParamState& param : {a, b, c}) map.insert(param);
  const auto other = make<ConfigurationState>("other");
  EXPECT_THROW(map.erase(map.end()), std::out_of_range);
  // The range runs backwards, from c to a. The next call passes a position that belongs to another
  // owner's map.
  EXPECT_THROW(map.erase(map.find(c), map.find(a)), std::out_of_range);
  EXPECT_THROW(other.getParamsMutable().erase(map.begin()), std::out_of_range);

  // Erasing b returns the position after it, which is c, and only b loses its container.
  EXPECT_EQ(map.erase(map.find(b))->second, c);
  EXPECT_EQ(showAll(std::vector{a.container(), b.container()}), "owner -");
  map.insert(danglingProxy<ParamState>());
  map.genericBasicClear();
  EXPECT_TRUE(map.holdsNothing()) << "a map's generic basic clear is a full one";
  EXPECT_FALSE(a.container());
}

TEST_F(MapTest, ACopyKeepsTheStoredKeys) {
  map.insert(a);
  const std::unique_ptr<ReferenceCollection> before = map.createDetached();
  before->copyContents(map);
  // The first copy was made under "a", and the param's own key is now "z". The second copy must
  // take over the stored key rather than ask the param, so "a" still finds it there. Map and copy
  // hold the same element under different keys and so differ.
  a.setKey(u"z");
  const std::unique_ptr<ReferenceCollection> copy = map.createDetached();
  copy->copyContents(*before);
  EXPECT_EQ(dynamic_cast<ElementMapCore&>(*copy).findStored(u"a"), a);
  EXPECT_FALSE(map.isSameSingleEntry(*copy));
}

struct ViewTest : States {
  CategoryState category = make<CategoryState>("category");
  CategoryState sub = make<CategoryState>("sub");
};

// The view shows the params among the category's contents, so sub takes up a place in the sequence
// but not in the view. The basic calls and copyContents on the view leave the contents as they
// were; genericClear writes through, but removes only the params.
TEST_F(ViewTest, ShowsItsClassInTheOrderOfTheSequenceAndWritesThrough) {
  auto& params = category.getParamsMutable();
  static_assert(std::forward_iterator<decltype(params.begin())>);
  category.getSubCategoriesMutable().add(sub);
  EXPECT_TRUE(params.empty());
  params.add(b);
  category.getContentsMutable().genericInsert(a, 0);
  EXPECT_EQ(showAll(params), "a b");
  EXPECT_EQ(std::next(params.begin()), params.find(b));
  EXPECT_EQ(params.size(), 2u);
  EXPECT_EQ(b.getCategory(), category);

  params.genericBasicClear();
  params.basicRemove(a);
  params.copyContents(sub.getParams());
  EXPECT_EQ(show(category.getContents()), "a sub b");
  params.genericClear();
  EXPECT_EQ(show(category.getContents()), "sub");
  EXPECT_FALSE(a.hasCategory());
}

// The view does not count the unresolved proxy of a as a param. Only resolveAll brings a into it.
TEST_F(ViewTest, LeavesTheProxiesOfASetUntilItIsToldToResolve) {
  const auto perspective = make<PerspectiveState>("perspective");
  auto& members = perspective.getMembersMutable();
  members.insert(sub);
  members.insert(proxyTo(a));
  EXPECT_FALSE(perspective.hasMemberParams());
  perspective.getMemberParamsMutable().resolveAll();
  EXPECT_EQ(showAll(perspective.getMemberParams()), "a");
}

TEST_F(ViewTest, ConsultsItsFilter) {
  auto& contents = category.getContentsMutable();
  // The filter turns a away although its class fits. For the view a is therefore absent: removing
  // it does nothing, adding it throws, and the contents keep it.
  SubsettedElementSet<ParamState, ElementSequence<ControllableState>> view(
      category.get(), nullptr, contents, [&](const ModelElement& state) { return state != a; });
  contents.add(a);
  view.add(b);
  view.remove(a);
  EXPECT_THROW(view.add(a), Error<messages::CannotAddIncompatibleObjectSubset>);
  EXPECT_FALSE(view.contains(a));
  EXPECT_EQ(show(view), "b");
  EXPECT_EQ(show(contents), "a b");
}

}  // namespace
}  // namespace collections
