// Sequences of elements: containments that may repeat a child, and unique two-way lists.
#include <algorithm>

#include "collections/Fixture.h"

namespace collections {
namespace {

using expr::ExprValue;
using expr::NumericConstant;

// Checks sequences by short scripted edits, comparing the stored order and the far end of the link
// after them. The first fixture uses operands, a containment where a child may be listed
// repeatedly and stays a child until its last entry goes. The second uses the contents of a
// category, where a state is listed once and refers back. Ordinary calls update both ends; those
// starting with `basic` touch the list alone, which the tests use to set up ends that disagree.
struct ChildListTest : Fixture {
  ChildListTest() {
    for (const ExprValue& operand : {a, b, c}) list.add(operand);
  }

  expr::NumericOperation owner = make<expr::NumericOperation>("owner");
  ElementSequence<ExprValue>& list = owner.getOperandsMutable();
  NumericConstant a = make<NumericConstant>("a");
  NumericConstant b = make<NumericConstant>("b");
  NumericConstant c = make<NumericConstant>("c");
  NumericConstant d = make<NumericConstant>("d");
};

TEST_F(ChildListTest, WorksWithTheStandardAlgorithms) {
  static_assert(std::random_access_iterator<ElementSequence<ExprValue>::iterator>);
  EXPECT_EQ(showAll(list), "a b c");
  EXPECT_EQ(
      showAll(std::vector(std::reverse_iterator(list.end()), std::reverse_iterator(list.begin()))),
      "c b a");
  EXPECT_EQ(std::find(list.begin(), list.end(), b) - list.begin(), 1);
  EXPECT_EQ(list.begin()->getUuid(), a.getUuid());
  // The range holds just `b`, so the search for `a` returns the end of that range and not the end
  // of the list.
  EXPECT_EQ(list.find(list.begin() + 1, list.end() - 1, a), list.end() - 1);

  // `erase` returns the position after the removed entry, so the loop steps forward itself only
  // when it keeps one. The end is asked for anew each time, as it moves with the erasures.
  for (auto position = list.begin(); position != list.end();) {
    position = *position == b ? position + 1 : list.erase(position);
  }
  EXPECT_EQ(show(list), "b");
}

TEST_F(ChildListTest, KeepsTheContainersInStep) {
  EXPECT_EQ(list.insert(list.begin() + 1, d), list.begin() + 1);
  EXPECT_EQ(d.container(), owner);
  // The list was a d b c, and the range takes out `d` and `b`. The replacement that follows brings
  // `b` back as a child and releases `a`.
  list.erase(list.begin() + 1, list.begin() + 3);
  EXPECT_EQ(show(list), "a c");
  list.replace(list.begin(), b);
  EXPECT_EQ(showAll(std::vector{a.container(), b.container(), d.container()}), "- owner -");

  const auto other = make<expr::NumericOperation>("other");
  // A child has one container, so adding it elsewhere also takes it out of this list.
  other.getOperandsMutable().add(c);
  EXPECT_EQ(show(list), "b");
  EXPECT_EQ(c.container(), other);
}

TEST_F(ChildListTest, KeepsAChildThatIsStillListed) {
  // Gives c b c and releases `a`. The next line overwrites the last `c`, which stays a child
  // through its entry at index 0.
  list.replace(list.begin(), c);
  list.replace(list.begin() + 2, a);
  EXPECT_EQ(show(list), "c b a");
  list.add(b);
  list.add(b);
  // Takes the first `b` out of c b a b b. Erasing three of the remaining c a b b leaves one `b`,
  // enough to keep it a child.
  list.remove(b);
  list.erase(list.begin(), list.begin() + 3);
  EXPECT_EQ(show(list), "b");
  EXPECT_EQ(showAll(std::vector{a.container(), b.container(), c.container()}), "- owner -");

  list.add(b);
  list.genericClear();
  EXPECT_FALSE(b.container());
}

TEST_F(ChildListTest, RefusesWhatItCannotContain) {
  const Model elsewhere = Model::create();
  EXPECT_THROW(list.add(NumericConstant::create(elsewhere)),
               Error<messages::CannotCreateCrossModelAssociation>);
  EXPECT_THROW(list.insert(list.begin(), owner), Error<messages::InvalidValue>);
  EXPECT_THROW(list.replace(list.begin(), owner), Error<messages::InvalidValue>);
  EXPECT_EQ(show(list), "a b c");
  EXPECT_EQ(a.container(), owner);
}

TEST_F(ChildListTest, ChecksPositionsAfterTheElementAndBeforeAnyChange) {
  const auto dead = makeDead<NumericConstant>();
  const auto stranger = make<TagState>("stranger");
  using Call = void (ElementSequenceCore::*)(const ModelElement&, unsigned long);
  // An insertion may name the size, 3, as its position, so 4 is the first bad index. A replacement
  // needs an existing entry, so 3 is already bad.
  const std::pair<Call, unsigned long> firstBadIndexes[] = {
      {&ElementSequenceCore::genericInsert, 4},
      {&ElementSequenceCore::genericEnsureAt, 4},
      {&ElementSequenceCore::genericReplace, 3},
      {&ElementSequenceCore::replaceProxy, 3},
  };
  const Watcher watcher(model);
  for (const auto& [call, index] : firstBadIndexes) {
    (list.*call)(dead, index);
    EXPECT_THROW((list.*call)(stranger, index), Error<messages::CannotAddIncompatibleTypes>);
    EXPECT_THROW((list.*call)(d, index), std::out_of_range);
  }
  EXPECT_THROW(list.genericAt(3), std::out_of_range);
  EXPECT_THROW(list.genericRemoveAt(3), std::out_of_range);
  EXPECT_THROW(list.genericRemoveAt(~0UL), std::out_of_range);
  EXPECT_THROW(list.erase(list.end(), list.begin()), std::out_of_range);
  EXPECT_THROW(list.erase(ElementSequence<ExprValue>::iterator()), std::out_of_range);
  EXPECT_THROW(*list.end(), std::out_of_range);
  EXPECT_EQ(watcher.announcements, 0);
  EXPECT_EQ(show(list), "a b c");
}

TEST_F(ChildListTest, BasicOperationsDoNoUpkeep) {
  list.basicAdd(d);
  list.basicAdd(a);
  // Removes the first of the two entries for `a`, so a b c d a becomes b c d a.
  list.basicRemove(a);
  EXPECT_EQ(show(list), "b c d a");
  EXPECT_FALSE(d.container());
  EXPECT_EQ(announcementsOf([&] { list.basicRemove(owner); }), 0);
  list.genericBasicClear();
  EXPECT_TRUE(list.empty());
  // The list is empty, yet the child still names its container, since a basic clear does not tell
  // it.
  EXPECT_EQ(a.container(), owner);
}

TEST_F(ChildListTest, LosesEveryOccurrenceOfADestroyedChild) {
  list.add(a);
  a.destroy();
  EXPECT_EQ(show(list), "b c");
}

struct LinkListTest : Fixture {
  LinkListTest() {
    for (const ParamState& param : {a, b, c}) contents.add(param);
  }

  CategoryState category = make<CategoryState>("category");
  ElementSequence<ControllableState>& contents = category.getContentsMutable();
  ParamState a = make<ParamState>("a");
  ParamState b = make<ParamState>("b");
  ParamState c = make<ParamState>("c");
  ParamState d = make<ParamState>("d");
};

TEST_F(LinkListTest, HasFourAnswersToADuplicate) {
  const Watcher watcher(model);
  contents.add(a);
  // An insertion reports where the duplicate already stands, index 2, and moves nothing.
  EXPECT_EQ(contents.insert(contents.begin(), c), contents.begin() + 2);
  contents.replace(contents.begin(), a);
  EXPECT_THROW(contents.replace(contents.begin(), c), Error<messages::CannotAddSecondObject>);
  // A listed element can just trade places with an existing entry, so the size is out of range for
  // it. An element not yet listed could be inserted there.
  EXPECT_THROW(contents.genericEnsureAt(a, 3), std::out_of_range);
  EXPECT_EQ(watcher.announcements, 0);

  // Swaps `a` with the entry at index 2. For `d`, which is not listed, the same call inserts and
  // shifts the rest.
  contents.genericEnsureAt(a, 2);
  EXPECT_EQ(show(contents), "c b a");
  contents.genericEnsureAt(d, 1);
  EXPECT_EQ(show(contents), "c d b a");
}

TEST_F(LinkListTest, HasFourTestsOfMembership) {
  contents.basicConvertToProxy(b, proxyTo(b));
  EXPECT_TRUE(contents.contains(b)) << "the opposite end answers";
  EXPECT_EQ(contents.genericIndexOf(b), -1) << "only what is stored counts";
  EXPECT_EQ(show(contents), "a ~b c");
  EXPECT_EQ(contents.find(b), contents.begin() + 1) << "the search resolves";
  EXPECT_EQ(contents.genericIndexOf(b), 1);

  // Removes the entry but leaves the category set, so the two ends disagree about `a`. The calls
  // below show which end each of them asks.
  contents.basicRemove(a);
  contents.add(a);
  EXPECT_EQ(show(contents), "b c") << "add believes the opposite end";
  contents.insert(contents.begin(), a);
  EXPECT_EQ(show(contents), "a b c") << "insert does not, and the upkeep spares what it stored";
}

TEST_F(LinkListTest, OnlyTheTypedReplaceReportsAMissingElement) {
  const auto dead = makeDead<ParamState>();
  // A dead element is no error for an insertion, which answers with the end. The generic
  // replacement ignores it as well.
  EXPECT_EQ(contents.insert(contents.begin(), dead), contents.end());
  contents.genericReplace(dead, 0);
  EXPECT_THROW(contents.replace(contents.begin(), dead),
               Error<messages::CannotAddNonExistentObject>);
  EXPECT_THROW(contents.replace(contents.begin(), {}), Error<messages::CannotAddNonExistentObject>);
  EXPECT_EQ(show(contents), "a b c");
}

TEST_F(LinkListTest, KeepsTheOppositeEndInStep) {
  const auto other = make<CategoryState>("other");
  d.setCategory(other);
  // `d` leaves the other category and `a` loses its own, so one replacement updates three places.
  // The addition below then moves `b` the other way.
  contents.replace(contents.begin(), d);
  other.getContentsMutable().add(b);
  EXPECT_EQ(show(contents), "d c");
  EXPECT_EQ(show(other.getContents()), "b");
  EXPECT_EQ(showAll(std::vector{a.getCategory(), b.getCategory(), d.getCategory()}),
            "- other category");

  contents.genericClear();
  EXPECT_FALSE(c.hasCategory() || d.hasCategory());
}

TEST_F(LinkListTest, DoesNotDoubleALinkThatTheFarEndAlreadyHas) {
  const auto tag = make<TagState>("tag");
  a.getTagsMutable().basicAdd(tag);
  tag.getTaggedMutable().insert(a);
  EXPECT_EQ(show(a.getTags()), "tag");

  // The far end holds a proxy to the tag. The insertion must turn it into the tag instead of
  // adding a second entry beside it.
  b.getTagsMutable().basicAdd(proxyTo(tag));
  tag.getTaggedMutable().insert(b);
  EXPECT_EQ(show(b.getTags()), "tag");

  contents.basicConvertToProxy(a, proxyTo(a));
  contents.replaceProxy(a, 0);
  EXPECT_EQ(show(contents), "a b c");
}

TEST_F(LinkListTest, DropsAllEntriesOfOneDestructionAtOnceAndGetsThemBackInOrder) {
  contents.add(d);
  const auto configuration = make<ConfigurationState>("configuration");
  // Makes `b` and `d` children of the configuration, so destroying it destroys them too and takes
  // two separate entries out of the list.
  for (const ParamState& param : {b, d}) configuration.getParamsMutable().insert(param);
  // The second round shows that what the first rollback restored can be destroyed and restored
  // again.
  for (int round = 0; round < 2; ++round) {
    Transaction transaction = model.beginTransaction();
    configuration.destroy();
    EXPECT_EQ(show(contents), "a c");
    transaction.abandon();
    EXPECT_EQ(show(contents), "a b c d");
  }
}

TEST_F(LinkListTest, ADetachedCopyGoesByWhatItStores) {
  // Without an owner there is no far end to consult, so `contains` goes by the entries and
  // `replace` leaves the categories of `a` and `d` as they were.
  ElementSequence<ControllableState> copy(nullptr, true, contents.getCollectionProperty().get(),
                                          contents.getOpposite().get());
  copy.copyContents(contents);
  EXPECT_TRUE(copy.contains(a));
  EXPECT_FALSE(copy.contains(d));
  copy.replace(copy.begin(), d);
  EXPECT_EQ(show(copy), "d b c");
  EXPECT_TRUE(a.hasCategory() && !d.hasCategory());
}

}  // namespace
}  // namespace collections
