// What all kinds of element collection do alike, and the factories that make them by class.
#include "collections/Fixture.h"

namespace collections {
namespace {

struct GenericTest : Fixture {
  // Builds a second collection for the same owner and property as the given one, which stays as it
  // is. The factory returns a raw pointer that the unique_ptr takes over.
  std::unique_ptr<ReferenceCollection> fromFactory(const ReferenceCollection& like) const {
    const meta::CollectionFactory factory = like.getCollectionType()->getCollectionFactory();
    AbstractOwnedCollection* const made =
        factory(ModelElement(like.getOwner()), like.getCollectionProperty());
    return std::unique_ptr<ReferenceCollection>(dynamic_cast<ReferenceCollection*>(made));
  }

  CategoryState category = make<CategoryState>("category");
  TagState tag = make<TagState>("tag");
  ConfigurationState configuration = make<ConfigurationState>("configuration");
  // Members initialise in declaration order, so the owners above must stay ahead of the references
  // taken from them.
  ReferenceCollection& sequence = category.getContentsMutable();
  ReferenceCollection& set = tag.getTaggedMutable();
  ReferenceCollection& map = configuration.getParamsMutable();
  ReferenceCollection& view = category.getParamsMutable();
  ParamState a = make<ParamState>("a");
  ParamState b = make<ParamState>("b");
};

TEST_F(GenericTest, IgnoresWhatIsNotLiveAndRefusesAnotherClass) {
  const auto dead = makeDead<TagState>();
  // Starts after makeDead, so that creating and destroying that element cannot count towards the
  // zero expected at the end.
  const Watcher watcher(model);
  for (ReferenceCollection* const collection : {&sequence, &set, &map, &view}) {
    GenericCollectionInterface& generic = *collection->getGenericInterface();
    EXPECT_EQ(generic.isSequenceInterface(), collection == &sequence);
    EXPECT_EQ(generic.isMapInterface(), collection == &map);
    // The dead element is a TagState, which these collections refuse when it is live, so being
    // ignored here shows that liveness is judged before class.
    for (const ModelElement& ignored : {ModelElement(), ModelElement(dead)}) {
      generic.genericAdd(ignored);
      generic.genericRemove(ignored);
      EXPECT_FALSE(generic.genericContains(ignored));
    }
    // The text stops right after the name of the wanted class, and HasSubstr leaves the rest of
    // the message open.
    const std::string sentence =
        "A 'vevidiri.internal.config.runtime.TagState' cannot stand where a '" +
        collection->getCollectionType()->getDottedName();
    const auto refuses = testing::ThrowsMessage<Error<messages::CannotAddIncompatibleTypes>>(
        testing::HasSubstr(sentence));
    EXPECT_THAT([&] { generic.genericAdd(tag); }, refuses);
    EXPECT_THAT([&] { generic.genericRemove(tag); }, refuses);
    EXPECT_FALSE(generic.genericContains(tag));
  }
  EXPECT_EQ(watcher.announcements, 0);
}

// Only a basic operation, which checks nothing, can store an element of another class.
TEST_F(GenericTest, AQueryFindsNoElementOfAnotherClassEvenIfItIsStored) {
  for (ReferenceCollection* const collection : {&sequence, &set}) {
    collection->basicAdd(tag);
    EXPECT_FALSE(collection->getGenericInterface()->genericContains(tag));
  }
  EXPECT_EQ(category.getContents().genericIndexOf(tag), -1);
}

TEST_F(GenericTest, AnnouncesClearingAnEmptyCollectionAndRefusesADeadOwner) {
  for (ReferenceCollection* const collection : {&sequence, &set, &map}) {
    EXPECT_EQ(announcementsOf([&] { collection->getGenericInterface()->genericClear(); }), 1);
    // The three collections have different owners, so destroying one does not spoil the next
    // round. The element a is live and of a fitting class, which leaves the dead owner as the
    // reason for the refusal.
    collection->getOwner()->destroy();
    EXPECT_THROW(collection->genericAdd(a), Error<messages::InvalidValue>);
  }
}

TEST_F(GenericTest, CopiesFromItsOwnKindOnlyAndFromItself) {
  const std::pair<ReferenceCollection*, const ReferenceCollection*> otherElementClass[] = {
      {&sequence, &a.getTags()}, {&set, &view}, {&map, &configuration.getTags()}};
  for (const auto& [collection, stranger] : otherElementClass) {
    collection->genericAdd(a);
    collection->genericAdd(danglingProxy<ParamState>());
    // Keeps both entries outside the owner, because the copy from an empty collection further down
    // wipes the original.
    const std::unique_ptr<ReferenceCollection> saved = collection->createDetached();
    saved->copyContents(*collection);

    collection->copyContents(*collection);
    EXPECT_THROW(collection->copyContents(*stranger), std::bad_cast);
    // A set is the wrong kind for the other two, and the set itself gets the sequence, since
    // copying from itself would be allowed.
    EXPECT_THROW(collection->copyContents(collection == &set ? sequence : set), std::bad_cast);
    EXPECT_THROW(collection->copyContents(make<expr::Ref>("ref").getSubscripts()), std::bad_cast);
    // Covers the copy from itself and the three refusals at once: had one of them cleared or
    // changed the collection before throwing, it would show here.
    EXPECT_EQ(show(*collection), "a ~dead");

    collection->copyContents(*collection->createDetached());
    EXPECT_TRUE(collection->holdsNothing());
    collection->copyContents(*saved);
    EXPECT_EQ(show(*collection), "a ~dead");
  }
}

TEST_F(GenericTest, OnlyASingleEntryThatCameBackCountsAsUnchanged) {
  for (ReferenceCollection* const collection : {&sequence, &set, &map}) {
    const auto modifiedByReadding = [&](const ModelElement& element) {
      const Watcher watcher(model);
      // Removal and return share one transaction, so the commit reports their net effect rather
      // than two changes.
      Transaction transaction = model.beginTransaction();
      collection->genericRemove(element);
      collection->genericAdd(element);
      transaction.commit();
      return watcher.modified;
    };
    const auto proxy = danglingProxy<ParamState>();
    // The stored entries go from none to the proxy, which counts as 1, then from the proxy to the
    // same proxy, which counts as 0. With a beside the proxy, taking a out and back counts as 1
    // again, and once a is alone it counts as 0.
    EXPECT_EQ(modifiedByReadding(proxy), 1u) << "a proxy that arrives is a change";
    EXPECT_EQ(modifiedByReadding(proxy), 0u);
    collection->genericAdd(a);
    EXPECT_EQ(modifiedByReadding(a), 1u) << "the proxy is a second entry";
    collection->genericRemove(proxy);
    EXPECT_EQ(modifiedByReadding(a), 0u);
  }
}

TEST_F(GenericTest, AFactoryFollowsThePropertyButKnowsNoOpposite) {
  for (ReferenceCollection* const like : {&sequence, &set, &map}) {
    const std::unique_ptr<ReferenceCollection> made = fromFactory(*like);
    EXPECT_EQ(made->getGenericInterface()->isSequenceInterface(), like == &sequence);
    // The second a is dropped by all three kinds, the sequence included, so the text is "a b".
    for (const ParamState& param : {a, b, a}) made->genericAdd(param);
    EXPECT_EQ(show(*made), "a b");
    EXPECT_FALSE(a.hasCategory() || a.hasTags());
    // Containment is still applied without the opposite: a collection made like the map gives a
    // its owner as container, while the other two leave it with none.
    EXPECT_EQ(show(a.container()), like == &map ? "configuration" : "-");
  }
}

TEST_F(GenericTest, AFactorysCollectionMayGoBeforeARollbackOrAfterItsModel) {
  {
    const Transaction abandoned = model.beginTransaction();
    // The temporary collection is gone at the end of this statement, before the uncommitted
    // transaction ends, so the rollback has to undo the add without it.
    fromFactory(map)->genericAdd(a);
  }
  EXPECT_FALSE(a.container());

  // The model and its category are temporaries that end with this statement, while the collection
  // made from them lives on and must refuse to add.
  const auto orphan = fromFactory(CategoryState::create(Model::create()).getContents());
  EXPECT_THROW(orphan->genericAdd(a), Error<messages::InvalidValue>);
}

}  // namespace
}  // namespace collections
