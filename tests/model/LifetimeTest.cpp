/*
 * Checks when elements, their links and their arrays come to an end, and what a rollback brings
 * back. A Transaction that leaves its scope without commit() undoes its changes; many tests
 * destroy something inside such a scope, look at the state there and again afterwards. Reference
 * counts and the number of live arrays show whether anything is still held. Handles remain usable
 * for some reads after their element has died.
 */
#include "hobj/PropertyArray.h"
#include "model/Fixture.h"
#include "qx/Array.h"

namespace model_test {
namespace {

using Lifetime = ModelTest;

TEST_F(Lifetime, HandlesOutliveTheirModel) {
  const auto operation = ConditionalOperation::create(model);
  // Builds cycles on purpose: the operation contains the branch, the branch points back to it, and
  // the active branch is a second link.
  const Branch branch = operation.createIntoBranches(Branch::Builder().setThen(operation));
  operation.setActiveBranch(branch);
  operation.setArity(3);
  const Value view = operation->getPropertyValue(propertyOf(operation, u"Branches"));
  const Uuid uuid = operation.getUuid();
  const std::uint64_t id = model->id();

  model = {};
  EXPECT_FALSE(operation || branch || operation.getModel() || branch.container());
  // Uuid, model id and attributes can still be read from a dead element; the setter below fails.
  EXPECT_EQ(operation.getUuid(), uuid);
  EXPECT_EQ(operation->modelId(), id);
  EXPECT_EQ(operation.getArity(), 3);
  // The view was taken while the branch was there, but it follows its owner and is now empty.
  EXPECT_TRUE(view.getCollection()->empty());
  EXPECT_ERROR(operation.setArity(4), "InvalidValue");
  EXPECT_ERROR(Ref().getSymbol(), "InvalidValue");
  // The cycles are broken: only this test's handles are left.
  EXPECT_EQ(branch->refCount(), 1U);
  // One count is the operation handle, the other is view, whose collection belongs to the
  // operation.
  EXPECT_EQ(operation->refCount(), 2U);
}

TEST_F(Lifetime, AnObserverMayKeepAnElementWhoseCreationItRefuses) {
  struct Refuser : ModelObserver {
    void modifying(const ModelElement::Impl& element, unsigned long index) override {
      // Takes a handle while the element is still being created, which is the risky moment for its
      // reference count.
      kept = element.This();
      seen.emplace_back(kept.getMetaClass()->getName(), index);
      // The entry is added before the test, so the exception comes with the second default and
      // both are recorded.
      if (seen.size() == 2) throw std::runtime_error("refused");
    }
    ModelElement kept;
    std::vector<std::pair<std::u16string, unsigned long>> seen;
  } refuser;
  model->setObserver(&refuser);
  EXPECT_THROW(BooleanOperation::create(model), std::runtime_error);
  // The observer is a local that dies before the fixture's model, so it must be detached.
  model->setObserver(nullptr);

  // The redefined defaults, of the superclass first.
  EXPECT_THAT(refuser.seen, ElementsAre(testing::Pair(u"BooleanOperation", 1),
                                        testing::Pair(u"BooleanOperation", 2)));
  // The kept handle is dead, and the count of one shows that the abandoned creation holds no
  // further reference.
  EXPECT_FALSE(refuser.kept);
  EXPECT_EQ(refuser.kept->refCount(), 1U);
  EXPECT_EQ(model->size(), 0U);
}

TEST_F(Lifetime, AHostArrayIsKeptUntilItsOwnerDies) {
  const qxArray array = 2.0;
  const auto method = MethodRef::Builder(model).setConstantArgs(&array).create();
  // Ending the associations does not touch the array; destroy() is what releases it.
  method->basicDisassociateAll();
  EXPECT_NE(method.getConstantArgs(), nullptr);
  method.destroy();
  EXPECT_EQ(method.getConstantArgs(), nullptr);
}

TEST_F(Lifetime, ADeepChainNeedsNoStack) {
  // Deep enough that a recursion per level would be likely to exhaust the stack.
  constexpr std::size_t kDepth = 100'000;
  const auto root = UntypedOperation::create(model);
  UntypedOperation leaf = root;
  for (std::size_t i = 1; i < kDepth; ++i) {
    const auto child = UntypedOperation::create(model);
    leaf.getOperandsMutable().add(child);
    leaf = child;
  }
  // Root is an ancestor of leaf, so this would close a containment cycle; adding leaf to itself is
  // the shortest such cycle. Both are refused, and the next line checks that nothing was linked.
  EXPECT_ERROR(leaf.getOperandsMutable().add(root), "InvalidValue");
  EXPECT_ERROR(leaf.getOperandsMutable().add(leaf), "InvalidValue");
  EXPECT_FALSE(leaf.hasOperands() || root.container());
  {
    // Never committed, so the end of the scope brings the whole chain back. Undoing must manage
    // the depth just as destroying does.
    const Transaction transaction = model.beginTransaction();
    root.destroy();
    EXPECT_EQ(model->size(), 0U);
  }
  EXPECT_EQ(model->size(), kDepth);
  (*root.getOperands().begin()).destroy();
  // Destroying the second element reaches down to the far end of the chain.
  EXPECT_FALSE(leaf);

  // This chain grows upwards: a new element takes the previous one as its operand, and leaf ends
  // as the top. Dropping the model then has to take the chain apart without a destroy() call.
  for (std::size_t i = 0; i < kDepth; ++i) {
    const ExprValue below = std::exchange(leaf, UntypedOperation::create(model));
    leaf.getOperandsMutable().add(below);
  }
  model = {};
  EXPECT_FALSE(leaf);
}

TEST_F(Lifetime, DestroyingATreeIsUndoneWithOrderAndArraysIntact) {
  const qxArray array = 2.0;
  // Compared as a difference, since arrays may be alive before the test starts.
  const std::size_t arraysBefore = hobj::livePropertyArrays();
  {
    const auto root = UntypedOperation::Builder(model)
                          .addOperands(Ref::Builder().setValue(&array))
                          .addOperands(NumericOperation::Builder().addOperands(Ref::Builder()))
                          .create();
    const std::vector<ModelElement> operands = stored(root.getOperands());
    const auto ref = operands[0].as<Ref>();
    const qxArray* const held = ref.getValue();
    EXPECT_NE(held, &array);
    observe();
    {
      const Transaction transaction = model.beginTransaction();
      // Three steps to undo in reverse: a new copy, its removal and the destruction.
      ref.setValue(&array);
      ref.setValue(nullptr);
      root.destroy();
      EXPECT_EQ(model->size(), 0U);
    }
    EXPECT_EQ(stored(root.getOperands()), operands);
    EXPECT_EQ(ref.container(), root);
    // The very same array is back, not an equal copy.
    EXPECT_EQ(ref.getValue(), held);
    // One more than before is the held array; the copy made inside the transaction has been
    // released.
    EXPECT_EQ(hobj::livePropertyArrays(), arraysBefore + 1);
    root.destroy();
  }
  EXPECT_EQ(hobj::livePropertyArrays(), arraysBefore);
}

TEST_F(Lifetime, ATreeEndsItsInnerAndItsOuterLinks) {
  const auto root = ConfigurationState::create(model);
  const auto category = root.createIntoCategories(CategoryState::Builder());
  const auto tag = root.createIntoTags(TagState::Builder());
  const auto outerTag = TagState::create(model);
  const auto outer = ParamState::create(model);
  const auto inner = root.createIntoParams(ParamState::Builder());
  // The order in which the links are made below, and so the order expected after the rollback.
  const std::vector<ModelElement> params = {inner, outer};
  // Inner lies within the tree and outer does not. Both link to a category and a tag inside and to
  // a tag outside, which covers the combinations of ends.
  for (const ParamState& param : {inner, outer}) {
    param.setCategory(category);
    param.getTagsMutable().add(tag);
    param.getTagsMutable().add(outerTag);
  }
  {
    const Transaction transaction = model.beginTransaction();
    root.destroy();
    EXPECT_THAT(stored(category.getContents()), IsEmpty());
    EXPECT_THAT(stored(tag.getTagged()), IsEmpty());
    EXPECT_THAT(stored(inner.getTags()), IsEmpty());
    // A link survives if both its ends lie outside the destroyed tree, as with outer and outerTag.
    EXPECT_THAT(stored(outerTag.getTagged()), ElementsAre(outer));
    EXPECT_THAT(stored(outer.getTags()), ElementsAre(outerTag));
    EXPECT_EQ(inner.getCategory().get(), nullptr);
    EXPECT_EQ(outer.getCategory().get(), nullptr);
  }
  EXPECT_EQ(stored(category.getContents()), params);
  EXPECT_EQ(stored(tag.getTagged()), params);
  EXPECT_THAT(stored(inner.getTags()), ElementsAre(tag, outerTag));
  EXPECT_EQ(inner.getCategory(), category);
}

TEST_F(Lifetime, ADestructionDoesNotRelyOnAnotherModelsToEndALink) {
  const Model other = Model::create();
  const auto category = CategoryState::create(other);
  const auto param = ParamState::create(model);
  param.createIntoData(BooleanParamData::Builder());
  param.setCategory(category);

  struct Meddler : Recorder {
    // Destroys the category, the far end of the link, while the parameter's own destruction is
    // under way.
    void modifying(const ModelElement::Impl&, unsigned long) override { victim.destroy(); }
    ModelElement victim;
  } meddler;
  meddler.victim = category;
  model->setObserver(&meddler);
  {
    const Transaction transaction = model.beginTransaction();
    EXPECT_THROW(param.destroy(), std::logic_error);
  }
  // Detached before the checks, because meddler dies before the model does.
  model->setObserver(nullptr);
  ASSERT_TRUE(category);
  // After the rollback the category is alive and the link is complete again.
  EXPECT_EQ(param.getCategory(), category);
}

TEST_F(Lifetime, InvalidationFollowsTheOutermostCommit) {
  // Static, so that the callback below can reach it without a capture.
  static std::vector<std::u16string> told;
  const auto tag = TagState::create(model);
  const auto previous =
      ElementImpl::m_callback.exchange([](ElementImpl*, AbstractOwnedCollection* owned) noexcept {
        // A null collection stands for the element itself.
        told.push_back(owned ? owned->getCollectionProperty()->getName() : u"itself");
      });
  Transaction transaction = model.beginTransaction();
  tag.destroy();
  EXPECT_THAT(told, IsEmpty());
  transaction.commit();
  // The callback is shared by the whole class, so the earlier one is put back before the check.
  ElementImpl::m_callback = previous;
  // The collections are reported first and the element last, once the commit is done.
  EXPECT_THAT(std::exchange(told, {}),
              ElementsAre(u"Tagged", u"TaggedParams", u"Metadata", u"itself"));
}

TEST_F(Lifetime, AReferenceToADeadElementDependsOnItsModel) {
  const Model other = Model::create();
  const auto near = Ref::create(model), far = Ref::create(other);
  const auto branch = Branch::Builder(model).setCondition(near).setThen(far).create();
  {
    const Transaction transaction = other.beginTransaction();
    far.destroy();
    // A destroyed element of another model reads as empty at once, and the rollback of that model
    // brings it back.
    EXPECT_EQ(branch.getThen().get(), nullptr);
  }
  EXPECT_EQ(branch.getThen(), far);

  near.destroy();
  far.destroy();
  // Within the same model the getter still returns the dead element, although hasCondition says
  // no.
  EXPECT_EQ(branch.getCondition(), near);
  EXPECT_FALSE(branch.hasCondition());
  EXPECT_EQ(branch.getThen().get(), nullptr);
  // The branch has let go of far, so the count is this test's own handle.
  EXPECT_EQ(far->refCount(), 1U);
}

}  // namespace
}  // namespace model_test
