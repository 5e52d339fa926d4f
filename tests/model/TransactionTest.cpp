/*
 * Exercises the model's transactions by changing elements, ending the transaction by commit,
 * abandon or scope exit, and comparing what the model then holds. A transaction that goes out of
 * scope uncommitted rolls back, so many tests simply let a block end. Nested transactions act as
 * savepoints: an inner commit still depends on the outer one. Later tests cover links between two
 * models, the change set given to an observer at commit, and changes refused by an observer or a
 * freeze.
 */
#include <optional>

#include "model/Fixture.h"

namespace model_test {
namespace {

using Transactions = ModelTest;

TEST_F(Transactions, EachLevelIsASavepoint) {
  // Bit n of ending decides whether level n commits, so the eight values cover every mix for three
  // levels. With 5 (binary 101), level 2 commits 2 and 12, level 1 rolls back and takes them
  // along, and level 0 leaves 0 and 10.
  for (int ending = 0; ending < 8; ++ending) {
    const auto commits = [&](int level) { return (ending >> level & 1) != 0; };
    const auto data = IntegerArrayParamData::create(model);
    std::vector<std::int64_t> expected;
    const std::function<void(int)> nest = [&](int level) {
      const std::vector<std::int64_t> found = expected;
      Transaction transaction = model.beginTransaction();
      for (const int value : {level, level + 10}) {
        data.getValueMutable().push_back(value);
        expected.push_back(value);
        // Nesting between the two pushes gives the outer level changes on both sides of the inner
        // transaction.
        if (value == level && level < 2) nest(level + 1);
      }
      if (commits(level)) return transaction.commit();
      expected = found;
    };
    nest(0);
    EXPECT_TRUE(std::ranges::equal(data.getValue(), expected)) << ending;
  }
}

TEST_F(Transactions, UndoCreationAndDestruction) {
  const auto old = Ref::create(model);
  Ref fresh;
  {
    const Transaction transaction = model.beginTransaction();
    old.destroy();
    EXPECT_FALSE(model.findElement(old.getUuid()));
    // The UUID is free again because its holder was destroyed. Rollback must therefore remove this
    // element as well as bring the old one back.
    fresh = Ref::create(model, old.getUuid());
  }
  EXPECT_FALSE(fresh);
  EXPECT_EQ(model.findElement(old.getUuid()), old);
  EXPECT_ERROR(Ref::create(model, old.getUuid()), "UniquenessConstraint");
  // UUIDs are unique per model, so a second model accepts the same one.
  EXPECT_TRUE(Ref::create(Model::create(), old.getUuid()).get());
  EXPECT_ERROR(Ref::create({}), "CannotCreateWithoutModel");
  EXPECT_EQ(model->size(), 1U);
}

TEST_F(Transactions, SurviveMisuse) {
  const auto constant = NumericConstant::create(model);
  // The optional lets the outer transaction be destroyed while the inner one is still open.
  std::optional<Transaction> outer(model.beginTransaction());
  constant.setValue(1);
  Transaction inner = model.beginTransaction();
  constant.setValue(2);
  EXPECT_THROW(outer->commit(), std::logic_error);
  outer.reset();
  // Ending the outer transaction undid the inner write of 2 as well as its own 1.
  EXPECT_EQ(constant.getValue(), 0);
  EXPECT_THROW(inner.commit(), std::logic_error);
}

TEST_F(Transactions, ALongLogRollsBackAcrossItsChunks) {
  const auto constant = StringConstant::create(model);
  Transaction outer = model.beginTransaction();
  for (int round = 0; round < 3; ++round) {
    constant.setValue(u"kept");
    const Transaction inner = model.beginTransaction();
    // Lengths cycle from 1 to 20 and the character differs each time, so all 999 writes change the
    // value.
    for (char16_t i = 1; i < 1000; ++i) constant.setValue(std::u16string(i % 20 + 1, i));
  }
  EXPECT_EQ(constant.getValue(), u"kept");
  outer.abandon();
  EXPECT_EQ(constant.getValue(), u"");
}

TEST_F(Transactions, UndoBothEndsOfALinkWhicheverModelAbandons) {
  const Model other = Model::create();
  const auto param = ParamState::create(model);
  const auto category = CategoryState::create(other);
  for (const Model& abandoning : {model, other}) {
    {
      // Only one of the two models opens a transaction, yet rollback has to clear both ends of the
      // link.
      const Transaction transaction = abandoning.beginTransaction();
      param.setCategory(category);
      EXPECT_THAT(stored(category.getContents()), ElementsAre(param));
    }
    EXPECT_FALSE(param.getCategory());
    EXPECT_FALSE(category.hasContents());
  }
}

TEST_F(Transactions, AnotherModelJoinsOnlyOnceAChangeReachesIt) {
  const Model other = Model::create();
  const auto param = ParamState::create(model);
  const auto category = CategoryState::create(other);
  Transaction mine = model.beginTransaction();
  param.setKey(u"mine");
  category.setKey(u"before");
  Transaction theirs = other.beginTransaction();
  param.setCategory(category);
  // The link has now drawn the other model into the first transaction, so abandoning that undoes
  // this key but not "before", which was set earlier.
  category.setKey(u"after");

  mine.abandon();  // Out of order: the two were unrelated when they began.
  EXPECT_EQ(param.getKey(), u"");
  EXPECT_EQ(category.getKey(), u"before");
  EXPECT_FALSE(category.hasContents());
  category.getContentsMutable().add(param);
  theirs.abandon();
  EXPECT_FALSE(param.hasCategory());
  EXPECT_FALSE(category.hasContents());
}

TEST_F(Transactions, ReportTheNetChangeOnce) {
  const auto data = IntegerParamData::create(model), doomed = IntegerParamData::create(model);
  IntegerParamData born;
  observe();
  recorder.onCommit = [&](const ChangeSet& changes) {
    ASSERT_EQ(changes.modified.size(), 1U);
    const auto& old = *changes.modified[0].old;
    // The old value is the one from before the transaction, 0, not the intermediate 1.
    EXPECT_EQ(old.getOldValue(propertyOf(data, u"Value")), Value::of(0L));
    for (const char16_t* name : {u"Enabled", u"Name"}) {
      EXPECT_FALSE(old.isChanged(propertyOf(data, name)->getIndex()));
      EXPECT_EQ(old.getOldValue(propertyOf(data, name)).getKind(), ValueFlags::None);
    }
    EXPECT_THAT(changes.created, ElementsAre(born));
    EXPECT_TRUE(std::ranges::equal(changes.destroyed, std::vector<ModelElement>{doomed}));
  };

  Transaction transaction = model.beginTransaction();
  data.setValue(1);
  data.setValue(2);
  data.setEnabled(false);
  data.setEnabled(true);
  {
    const Transaction inner = model.beginTransaction();
    data.setName(u"never"s);
    Ref::create(model);
  }
  born = IntegerParamData::create(model);
  // Created and destroyed within one transaction, this element cancels out and appears in neither
  // list.
  Ref::create(model).destroy();
  doomed.destroy();
  transaction.commit();
  EXPECT_EQ(recorder.commits, 1);
}

TEST_F(Transactions, AnObserverMayRefuseAChangeButNotMakeOne) {
  struct Meddler : ModelObserver {
    void modifying(const ModelElement::Impl& element, unsigned long) override {
      if (element.This() == victim) victim.setDirty(true);
    }
    CategoryState victim;
  } meddler;
  const auto param = ParamState::create(model);
  meddler.victim = CategoryState::create(model);
  model->setObserver(&meddler);
  EXPECT_THROW(param.setCategory(meddler.victim), std::logic_error);
  // The observer is a local, so it is detached before it goes out of scope.
  model->setObserver(nullptr);
  EXPECT_FALSE(param.hasCategory());
  EXPECT_FALSE(meddler.victim.hasContents());
}

TEST_F(Transactions, AFrozenModelRefusesChangesWhileNoThawIsLeft) {
  const auto ref = Ref::create(model);
  Model::Freezer freezer(model);
  {
    const Model::Thawer outer = freezer.thaw();
    { const Model::Thawer inner = freezer.thaw(); }
    // Ending the inner thaw does not freeze the model again while the outer one lives.
    ref.setSymbol(u"a");
  }
  EXPECT_THROW(ref.setSymbol(u"b"), std::logic_error);
  EXPECT_THROW(ref.destroy(), std::logic_error);
  EXPECT_EQ(ref.getSymbol(), u"a");
}

}  // namespace
}  // namespace model_test
