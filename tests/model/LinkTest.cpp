// Containment, two-way links and proxies, as the classes' setters and hooks drive them.
#include "model/Fixture.h"

namespace model_test {
namespace {

using Containment = ModelTest;

TEST_F(Containment, AChildMovesWithEveryOccurrenceAndMovesBack) {
  const auto from = BooleanOperation::create(model);
  const auto to = FollowsDef::create(model);
  const ExprValue replaced = to.createIntoExpr(Ref::Builder());
  const auto child = Ref::create(model), other = Ref::create(model);
  // The child is added twice, so the move has to take out two entries and leave the one between
  // them.
  for (const Ref& operand : {child, other, child}) from.getOperandsMutable().add(operand);
  {
    const Transaction transaction = model.beginTransaction();
    // Replaces the old expression, which is set free but not destroyed.
    to.setExpr(child);
    EXPECT_THAT(stored(from.getOperands()), ElementsAre(other));
    EXPECT_EQ(child.container(), to);
    EXPECT_TRUE(replaced && !replaced.container());
    // Moving back takes the child out of the rule, as an element has one container at a time.
    from.getOperandsMutable().add(child);
    EXPECT_FALSE(to.hasExpr());
  }
  // The rollback restores both entries at their old positions, not just the membership.
  EXPECT_THAT(stored(from.getOperands()), ElementsAre(child, other, child));
  EXPECT_EQ(child.container(), from);
  EXPECT_EQ(replaced.container(), to);
}

TEST_F(Containment, NeitherItNorASameModelReferenceCrossesModels) {
  const Model other = Model::create();
  const auto def = ParamDef::create(model);
  EXPECT_ERROR(FollowsDef::create(model).setExpr(Ref::create(other)),
               "CannotCreateCrossModelAssociation");
  // An ordinary reference is refused as well, so the limit is not one of containment alone.
  EXPECT_ERROR(def.setInitialState(ParamState::create(other)), "CannotCreateCrossModelAssociation");
  // A proxy that lives in this model may stand for an element of the other one. Reading it leaves
  // it a proxy.
  def.setInitialState(proxyTo(ParamState::create(other), model));
  EXPECT_TRUE(def.getInitialState().isProxy());
}

using Proxies = ModelTest;

TEST_F(Proxies, ResolveSilentlyOnceTheTargetExists) {
  const Uuid uuid = *parseUuid("00000000-0000-4000-8000-000000000001");
  // The id pairs the uuid with a class name; no element has this uuid yet.
  const ProxyId id{{u"00000000-0000-4000-8000-000000000001", Ref::metaClass()->getQualifiedName()},
                   {}};
  const auto proxy = createProxy<Ref>(model, id);
  const auto branch = Branch::Builder(model).setThen(proxy).create();
  EXPECT_FALSE(model.findElement(uuid));
  {
    const Transaction transaction = model.beginTransaction();
    // Same uuid but another class: the proxy must not resolve to it. It is then destroyed to make
    // the uuid free for a Ref.
    const auto wrongClass = StringConstant::create(model, uuid);
    EXPECT_EQ(branch.getThen(), proxy);
    wrongClass.destroy();
    const auto target = Ref::create(model, uuid);
    EXPECT_EQ(branch.getThen(), target);
  }
  // The target was created inside the transaction, so the rollback undoes the resolution together
  // with it.
  EXPECT_EQ(branch.getThen(), proxy);

  const auto target = Ref::create(model, uuid);
  observe();
  // The tag reads what is stored without resolving it, which shows that the proxy is still in
  // place before the next step.
  EXPECT_EQ(branch->getPropertyValue(Branch::then().getProperty(), Tag::IN_MEMORY_ONLY),
            Value::of(proxy));
  // The proxy already stands for this target, so setting it is a resolution and not a change to
  // announce.
  branch.setThen(target);
  EXPECT_THAT(recorder.announced, IsEmpty());
  EXPECT_EQ(branch.getThen(), target);

  // Text that is no uuid and the nil uuid are refused alike.
  for (const char16_t* noUuid : {u"no uuid", u"00000000-0000-0000-0000-000000000000"}) {
    EXPECT_ERROR(createProxy<Ref>(model, {{noUuid, id.className}, {}}), "InvalidValue");
  }
  // The id names the class Ref, which does not fit a Branch handle.
  EXPECT_ERROR(createProxy<Branch>(model, id), "InvalidValue");
}

TEST_F(Proxies, ARefusedReflectiveSetKeepsTheProxy) {
  const Model other = Model::create();
  const auto rule = FollowsDef::create(model);
  const auto proxy = proxyTo(Ref::create(other), model);
  const meta::Property expr = FollowsDef::expr().getProperty();
  rule.setExpr(proxy);
  // The value belongs to another model. The refusal has to come before the old proxy is let go, or
  // the rule would lose its expression.
  EXPECT_ERROR(rule->setPropertyValue(expr, Value::of(Ref::create(other)), Tag::NO_PROXY_RESOLVE),
               "CannotCreateCrossModelAssociation");
  EXPECT_EQ(rule.getExpr(), proxy);

  const auto local = Ref::create(model);
  rule->setPropertyValue(expr, Value::of(local), Tag::NO_PROXY_RESOLVE);
  EXPECT_EQ(rule.getExpr(), local);
  // Once replaced, the proxy no longer has the rule as its container.
  EXPECT_FALSE(proxy.container());
}

TEST_F(Proxies, AContainedProxyGivesWayOnlyToAFreeElement) {
  const auto first = FollowsDef::create(model), second = FollowsDef::create(model);
  const ExprValue child = first.createIntoExpr(Ref::Builder());
  second.setExpr(proxyTo(child.as<Ref>(), model));
  // Resolving would take the child from first as a mere effect of reading, so the proxy stays
  // while the child has a container.
  EXPECT_TRUE(second.getExpr().isProxy());
  // Frees the child. The next read of second resolves the proxy and makes second the container.
  first.setExpr({});
  EXPECT_EQ(second.getExpr(), child);
  EXPECT_EQ(child.container(), second);
}

TEST_F(Proxies, OneOfAnotherModelResolvesWhollyWithinThatModelsTransaction) {
  const Model other = Model::create();
  const auto parent = BooleanOperation::create(model);
  const auto child = Ref::create(model);
  const Ref proxy = proxyTo(child, other);
  parent.getOperandsMutable().add(proxy);
  {
    // The transaction is opened on the proxy's model, not on the parent's.
    const Transaction transaction = other.beginTransaction();
    EXPECT_EQ(parent.getOperands()[0], child);
  }
  // The operand list and the child belong to model, yet the rollback of the other model restores
  // both. Half an undo would leave the child with a container that does not list it.
  EXPECT_THAT(stored(parent.getOperands()), ElementsAre(proxy));
  EXPECT_FALSE(child.container());
}

TEST_F(Proxies, TheCounterGatesGettersAndTheTagGatesReflection) {
  const auto perspective = PerspectiveState::create(model);
  const auto param = ParamState::create(model);
  const meta::Property members = PerspectiveState::members().getProperty();
  perspective.getMembersMutable().insert(proxyTo(param, model));
  {
    const Transaction transaction = model.beginTransaction();
    // While the guard lives, the getter does not resolve and the proxy is left out of what it
    // returns.
    const Model::ResolutionGuard guard(model);
    EXPECT_TRUE(perspective.getMembers().empty());
    EXPECT_TRUE(
        perspective->getPropertyValue(members, Tag::IN_MEMORY_ONLY).getCollection()->empty());
    // Without the tag reflection resolves in spite of the guard. The rollback then puts the proxy
    // back for the checks below.
    EXPECT_FALSE(perspective->getPropertyValue(members).getCollection()->empty());
  }
  // This view does not resolve the proxy. It has to be read before getMembers() in the next line,
  // which does.
  EXPECT_TRUE(perspective.getMemberParams().empty());
  EXPECT_THAT(stored(perspective.getMembers()), ElementsAre(param));
}

TEST_F(Proxies, AChangeToProxiesAloneIsReportedAndUndone) {
  const auto state = ConfigurationState::create(model);
  const auto proxy = proxyTo(ParamState::create(Model::create()), model);
  observe();
  // The collection gains nothing but a proxy, whose target cannot be found; the commit must be
  // reported all the same.
  state.getParamsMutable().genericAdd(proxy);
  EXPECT_EQ(recorder.commits, 1);
  {
    const Transaction transaction = model.beginTransaction();
    state.getParamsMutable().getGenericInterface()->genericClear();
  }
  EXPECT_THAT(stored(state.getParams()), ElementsAre(proxy));
}

/// Runs with the categories and tags in the parameters' model, and in another.
class Links : public ModelTest, public testing::WithParamInterface<bool> {
 protected:
  Links() {
    for (const ParamState& param : {a, b, c}) {
      // Category and red are linked from the parameter's side, blue from the tag's side, so the
      // tests start from links made at either end.
      param.setCategory(first);
      param.getTagsMutable().add(red);
      blue.getTaggedMutable().insert(param);
    }
  }

  // Reads the links from both ends, so one that was updated at a single end is found.
  void expectLinked() {
    EXPECT_THAT(stored(first.getContents()), ElementsAre(a, b, c));
    EXPECT_THAT(stored(second.getContents()), IsEmpty());
    // The parameters of a tag form a set, so their order is not part of this check.
    for (const TagState& tag : {red, blue})
      EXPECT_THAT(stored(tag.getTagged()), testing::UnorderedElementsAre(a, b, c));
    for (const ParamState& param : {a, b, c}) {
      EXPECT_EQ(param.getCategory(), first);
      EXPECT_THAT(stored(param.getTags()), ElementsAre(red, blue));
    }
  }

  /// A rollback restores even the order of a set.
  void expectUntouched() {
    expectLinked();
    for (const TagState& tag : {red, blue}) {
      EXPECT_THAT(stored(tag.getTagged()), ElementsAre(a, b, c));
    }
  }

  // With the parameter false both names mean the same model. The members below depend on far and
  // state, so the order of declaration matters.
  Model far = GetParam() ? Model::create() : model;
  ConfigurationState state = ConfigurationState::create(model);
  ParamState a = state.createIntoParams(ParamState::Builder().setKey(u"a"));
  // Outside the state, unlike a and c, so that destroying the state spares it.
  ParamState b = ParamState::create(model);
  ParamState c = state.createIntoParams(ParamState::Builder().setKey(u"c"));
  CategoryState first = CategoryState::create(far), second = CategoryState::create(far);
  TagState red = TagState::create(far), blue = TagState::create(far);
};

INSTANTIATE_TEST_SUITE_P(, Links, testing::Bool());

TEST_P(Links, FollowFromEitherEndAndThroughViews) {
  Transaction transaction = model.beginTransaction();
  // One category change through the parameter, one through a typed view and one through the
  // contents; the checks then read the opposite ends.
  b.setCategory(second);
  second.getParamsMutable().genericAdd(a);
  first.getContentsMutable().genericRemove(c);
  EXPECT_THAT(stored(second.getContents()), ElementsAre(b, a));
  EXPECT_EQ(a.getCategory(), second);
  EXPECT_FALSE(first.hasContents() || c.hasCategory());

  red.getTaggedParamsMutable().genericRemove(a);
  b.getTagsMutable().genericRemove(blue);
  // Red was removed from a and is added again, so it now follows blue in the list.
  red.getTaggedParamsMutable().genericAdd(a);
  EXPECT_THAT(stored(a.getTags()), ElementsAre(blue, red));
  EXPECT_THAT(stored(blue.getTagged()), testing::UnorderedElementsAre(a, c));
  // The transaction is that of model, but the ends in far have to be restored too.
  transaction.abandon();
  expectUntouched();
}

TEST_P(Links, EndWhenEitherEndIsDestroyed) {
  {
    const Transaction transaction = model.beginTransaction();
    // Takes a and c with it; b lies outside and remains the single entry.
    state.destroy();
    EXPECT_THAT(stored(first.getContents()), ElementsAre(b));
    EXPECT_THAT(stored(red.getTagged()), ElementsAre(b));
  }
  expectUntouched();
  {
    const Transaction transaction = far.beginTransaction();
    // Links the category to itself, so that its destruction meets a link whose two ends are the
    // same element.
    first.setCategory(first);
    first.destroy();
    red.destroy();
    EXPECT_EQ(a.getCategory().get(), nullptr);
    EXPECT_THAT(stored(a.getTags()), ElementsAre(blue));
  }
  expectUntouched();
}

TEST_P(Links, ProxiedAtBothEndsResolveFromEither) {
  // Replaces the entry for an element in one property of its holder by a proxy; the opposite end
  // needs a call of its own.
  const auto convert = [](const ModelElement& holder, const char16_t* name,
                          const ModelElement& to) {
    const ProxyId id = to->getPersistentProxyId(holder.getModel() != to.getModel());
    to->_convertToProxy(holder.get(), propertyOf(holder, name), id);
  };
  // The first pass resolves by reading the parameters, the second by reading the category and the
  // tag.
  for (const bool fromParam : {true, false}) {
    convert(b, u"Category", first);
    convert(first, u"Contents", b);
    convert(c, u"Tags", red);
    convert(red, u"Tagged", c);
    // The contents are a, b, c and the tags red, blue, so b is at 1 and red at 0.
    EXPECT_TRUE(stored(first.getContents())[1].isProxy() && stored(c.getTags())[0].isProxy());
    if (fromParam) {
      EXPECT_EQ(b.getCategory(), first);
      EXPECT_EQ(*c.getTags().begin(), red);
    } else {
      first.getContentsMutable().resolveAll();
      // Called for its effect: reading the collection resolves the proxy in it.
      red.getTagged();
    }
    EXPECT_THAT(stored(c.getTags()), ElementsAre(red, blue));
    // Resolving from one end has to mend the other as well, or a proxy would turn up among the
    // entries here.
    expectLinked();
  }

  const auto stranger = ParamState::create(model);
  // A proxy put in by basicSetCategory stays one when read, although its target exists.
  stranger->basicSetCategory(proxyTo(first, model));
  EXPECT_TRUE(stranger.getCategory().isProxy());
}

class DroppedModel : public Links {};
// Runs with a separate model only: otherwise model would still hold what far lets go.
INSTANTIATE_TEST_SUITE_P(, DroppedModel, testing::Values(true));

TEST_P(DroppedModel, LeavesProxiesInALinkedOne) {
  // Taken while the category is alive, to compare with the id of the proxy that replaces it.
  const ProxyId id = first->_getPersistentProxyId();
  second.destroy();
  // Drops the last handle to the model that holds the categories and tags.
  far = {};
  EXPECT_FALSE(first);
  EXPECT_EQ(first->refCount(), 1U);
  EXPECT_EQ(*a.getCategory()->getProxyId(), id);
  // Blue is the second tag. Its dead handle still gives the uuid that the proxy has to carry.
  EXPECT_EQ(stored(a.getTags())[1].getUuid(), blue.getUuid());
  EXPECT_TRUE(stored(a.getTags())[1].isProxy());
}

TEST_P(DroppedModel, LeavesProxiesInAFrozenOneToo) {
  // The frozen model must still have its references turned into proxies, or they would point at
  // dead elements.
  const Model::Freezer freezer(model);
  far = {};
  EXPECT_TRUE(a.getCategory() && a.getCategory().isProxy());
  EXPECT_TRUE(std::ranges::all_of(stored(a.getTags()), &ModelElement::isProxy));
}

TEST_P(DroppedModel, WaitsForTheTransactionOfALinkedOne) {
  // Created before the transaction, so it outlives the rollback while its new links do not.
  const auto local = ParamState::create(far);
  {
    const Transaction transaction = far.beginTransaction();
    local.setCategory(first);
    red.getTaggedMutable().insert(local);
    // The open transaction of far may still have to undo links to these parameters, so they stay
    // alive until it ends.
    model = {};
    EXPECT_TRUE(a);
  }
  EXPECT_FALSE(a || local.hasCategory());
  for (const auto& entries : {stored(first.getContents()), stored(red.getTagged())}) {
    // Three entries stand for a, b and c; local is gone with the rollback.
    EXPECT_EQ(entries.size(), 3U);
    EXPECT_TRUE(std::ranges::all_of(entries, &ModelElement::isProxy));
  }
}

}  // namespace
}  // namespace model_test
