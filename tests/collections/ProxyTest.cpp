// How collections hold proxies, and when a proxy gives way to its target.
#include "collections/Fixture.h"

namespace collections {
namespace {

using expr::NumericConstant;

// Puts proxies into sequences, a set and a map, then checks which calls exchange them for their
// targets and what happens at the far end. In the expected texts a leading ~ marks an entry that
// is still a proxy. `show` reports what is stored, whereas `showAll` walks the collection, which
// resolves a sequence's proxies as it goes. The operands are a containment, whose entries become
// children of the owner; the contents are a two-way link, whose far end is the category of the
// state.
struct SequenceProxyTest : Fixture {
  expr::NumericOperation owner = make<expr::NumericOperation>("owner");
  ElementSequence<expr::ExprValue>& operands = owner.getOperandsMutable();
  NumericConstant one = make<NumericConstant>("one");
  CategoryState category = make<CategoryState>("category");
  ElementSequence<ControllableState>& contents = category.getContentsMutable();
  ParamState a = make<ParamState>("a");
};

// Reading exchanges the proxy for its target even through a const reference. The target becomes a
// child of the owner, yet neither an announcement nor a commit is counted. The list of values
// leaves out a proxy without a target, while iteration still meets it.
TEST_F(SequenceProxyTest, AReadResolvesInPlaceSilentlyAndLinksTheChild) {
  const auto proxy = proxyTo(one);
  operands.add(danglingProxy<NumericConstant>());
  operands.add(proxy);
  EXPECT_TRUE(owner.hasOperands());
  EXPECT_FALSE(operands.contains(proxy) || operands.contains(one));

  const Watcher watcher(model);
  EXPECT_EQ(showAll(std::as_const(operands).getAllValues()), "one");
  EXPECT_EQ(showAll(operands), "~dead one");
  EXPECT_EQ(watcher.announcements + watcher.commits, 0);
  EXPECT_EQ(showAll(std::vector{one.container(), proxy.container()}), "owner -");
  one.destroy();
  EXPECT_EQ(show(operands), "~dead");
}

// Each of the four proxies has its own obstacle: `one` already has another container, `foreign`
// lives in another model, `owner` would contain itself, and the last names a class that its target
// does not have. Neither `resolveAll` nor an explicit `replaceProxy` overrides this.
TEST_F(SequenceProxyTest, AProxyStaysIfItsTargetDoesNotFit) {
  const Model elsewhere = Model::create();
  const auto foreign = make<NumericConstant>("foreign", elsewhere);
  make<expr::NumericOperation>("other").getOperandsMutable().add(one);
  ProxyId mistyped = a->getPersistentProxyId(false);
  mistyped.className = NumericConstant::metaClass()->getQualifiedName();

  operands.add(proxyTo(one));
  operands.add(proxyTo(foreign, true));
  operands.add(proxyTo(owner));
  operands.add(createProxy<NumericConstant>(model, mistyped));
  operands.resolveAll();
  operands.replaceProxy(one, 0);
  operands.replaceProxy(foreign, 1);
  operands.replaceProxy(owner, 2);
  EXPECT_EQ(show(operands), "~one ~foreign ~owner ~a");
}

TEST_F(SequenceProxyTest, ALinkResolvesOnlyOnceTheFarEndAgreesAndNeverTwice) {
  contents.add(proxyTo(a));
  contents.add(proxyTo(a));
  contents.resolveAll();
  EXPECT_EQ(show(contents), "~a ~a");

  // An explicit replacement at index 1 sets the category of `a`, so its far end now agrees. The
  // proxy at index 0 stays nevertheless, because resolving it would list `a` twice.
  contents.replaceProxy(a, 1);
  EXPECT_EQ(a.getCategory(), category);
  contents.resolveAll();
  contents.replaceProxy(a, 0);
  EXPECT_FALSE(contents.basicContainsProxyTo(a));
  EXPECT_EQ(show(contents), "~a a");
}

TEST_F(SequenceProxyTest, ResolveLocalLeavesOtherModelsAlone) {
  const Model elsewhere = Model::create();
  const auto foreign = make<ParamState>("foreign", elsewhere);
  contents.add(a);
  contents.add(foreign);
  // The conversion is a basic call and leaves the categories set. Both proxies could thus be
  // resolved, and the model alone makes the difference.
  contents.basicConvertToProxy(a, proxyTo(a));
  contents.basicConvertToProxy(foreign, proxyTo(foreign, true));

  contents.resolveLocal();
  EXPECT_EQ(show(contents), "a ~foreign");
  EXPECT_FALSE(contents.basicContainsProxyTo(a));
  EXPECT_TRUE(contents.basicContainsProxyTo(foreign));
  EXPECT_EQ(show(contents), "a foreign");
}

// Index 0 holds a real element and no proxy. It is overwritten all the same and must lose its
// container.
TEST_F(SequenceProxyTest, ReplaceProxyReleasesAnElementThatItOverwrites) {
  operands.add(one);
  operands.replaceProxy(make<NumericConstant>("two"), 0);
  EXPECT_EQ(show(operands), "two");
  EXPECT_FALSE(one.container());
}

// The set is one end of a two-way link with the tags of a state, the map a containment by key.
// `elsewhere` has to be declared before `foreign`, which is created in it.
struct ProxyTableTest : Fixture {
  Model elsewhere = Model::create();
  TagState tag = make<TagState>("tag");
  UnorderedElementSet<ControllableState>& set = tag.getTaggedMutable();
  ConfigurationState configuration = make<ConfigurationState>("configuration");
  ElementMap<std::u16string, ParamState>& map = configuration.getParamsMutable();
  ParamState a = make<ParamState>("a");
  ParamState foreign = make<ParamState>("foreign", elsewhere);
};

TEST_F(ProxyTableTest, ProxiesAreKeptApartAndGoByTheirId) {
  const auto proxy = proxyTo(a);
  // A proxy does not count as an inserted element, so the call answers with the end and false
  // although the proxy is stored.
  EXPECT_EQ(set.insert(proxy), std::pair(set.end(), false));
  set.insert(proxyTo(a));
  EXPECT_THAT(set.getAllValuesAndProxies(), ElementsAre(proxy));
  EXPECT_FALSE(tag.hasTagged() || set.contains(proxy) || set.holdsNothing());

  // The proxy that names its model has another id, so the set now holds two proxies to `a`.
  // Removal goes by id and takes the one without the model.
  set.basicAddWithProxy(proxyTo(a, true));
  set.remove(proxyTo(a));
  ASSERT_EQ(show(set), "~a");
  EXPECT_TRUE(set.getAllValuesAndProxies().front()->getProxyId()->model);
}

TEST_F(ProxyTableTest, TheFourResolversTestDifferentThings) {
  // The transaction ends uncommitted when the lambda returns, so each resolver starts from the
  // same state. The result is put together before that, while the changes still stand.
  const auto outcomeOf = [&](auto resolve) {
    const Transaction abandoned = model.beginTransaction();
    set.insert(proxyTo(a));
    set.insert(proxyTo(foreign, true));
    const bool announced = announcementsOf(resolve) > 0;
    EXPECT_EQ(announced, a.hasTags()) << "only a far end that changes announces";
    return showAll(set) + " / " + show(a.getTags());
  };
  // From here on the far end of `foreign` agrees and that of `a` does not. `resolveAll` goes by
  // this agreement, `resolveLocal` by the model, and the last two calls by the target they are
  // given. Only `replaceProxy` also updates the far end, and for `foreign` there is nothing left
  // to update. The index 99 has no effect in a set.
  foreign.getTagsMutable().basicAdd(tag);
  EXPECT_EQ(outcomeOf([&] { set.resolveAll(); }), "foreign / ");
  EXPECT_EQ(outcomeOf([&] { set.resolveLocal(); }), "a / ");
  EXPECT_EQ(outcomeOf([&] { EXPECT_TRUE(set.basicContainsProxyTo(a)); }), "a / ");
  EXPECT_EQ(outcomeOf([&] { set.replaceProxy(a, 99); }), "a / tag");
  EXPECT_EQ(outcomeOf([&] { set.replaceProxy(foreign, 99); }), "foreign / ");
}

// The rival occupies key "a", and `foreign` cannot be a child across models, so both proxies stay.
// Once the rival is gone, `resolveAll` turns the first into a child, and the map follows its later
// change of key.
TEST_F(ProxyTableTest, AProxyStaysWhileItsKeyIsTakenAndThenBecomesAChild) {
  const auto rival = make<ParamState>("rival");
  rival.setKey(u"a");
  map.insert(rival);
  map.insert(proxyTo(a));
  map.insert(proxyTo(foreign, true));
  map.resolveAll();
  map.replaceProxy(a, 0);
  map.replaceProxy(foreign, 0);
  EXPECT_FALSE(map.basicContainsProxyTo(a));
  EXPECT_EQ(show(map), "rival ~a ~foreign");
  EXPECT_FALSE(a.container());

  map.genericRemove(rival);
  map.resolveAll();
  EXPECT_EQ(show(map), "a ~foreign");
  a.setKey(u"z");
  EXPECT_EQ(map[u"z"], a);
}

TEST_F(ProxyTableTest, RefusesOrIgnoresArgumentsThatMakeNoSense) {
  const auto proxy = proxyTo(a);
  set.insert(proxy);
  for (const ParamState& notAProxy : {ParamState(), a}) {
    EXPECT_THROW(set.addProxy(notAProxy), Error<messages::InvalidValue>);
    EXPECT_THROW(set.removeProxy(notAProxy), Error<messages::InvalidValue>);
  }
  EXPECT_THROW(set.addProxy(proxyTo(tag)), Error<messages::CannotAddIncompatibleTypes>);
  EXPECT_FALSE(set.resolveAdd({}) || map.resolveAdd({}));
  a.destroy();
  // A null reference, a destroyed element and a proxy cannot be targets. They are ignored here,
  // whereas `addProxy` and `removeProxy` throw for an argument that is no proxy.
  for (const ParamState& noTarget : {ParamState(), a, proxy}) {
    EXPECT_FALSE(set.basicContainsProxyTo(noTarget));
    set.replaceProxy(noTarget, 0);
  }
  EXPECT_EQ(show(set), "~a");
}

TEST_F(ProxyTableTest, APropertyThatMustStayInItsModelRefusesAProxyToAnother) {
  const meta::Property local = schema::SchemaData::metaClass()->getProperty(u"RuntimeState");
  UnorderedElementSet<ParamState> strict(tag.get(), local.get(), nullptr);
  // The proxy names another model in its id, which is enough to refuse it on insertion, before it
  // is resolved.
  EXPECT_THROW(strict.insert(proxyTo(foreign, true)),
               Error<messages::CannotCreateCrossModelAssociation>);
  strict.insert(proxyTo(a));
  EXPECT_EQ(show(strict), "~a");
}

// In the copy `resolveAll` leaves even `foreign` alone. The two explicit calls do resolve, but
// they must not touch the tags at the far end, since the copy is no real end of the link.
TEST_F(ProxyTableTest, ADetachedCopyResolvesOnlyOnRequestAndWithoutUpkeep) {
  set.insert(proxyTo(a));
  set.insert(proxyTo(foreign, true));
  const std::unique_ptr<ReferenceCollection> copy = set.createDetached();
  copy->copyContents(set);
  copy->resolveAll();
  EXPECT_EQ(show(*copy), "~a ~foreign");
  copy->resolveLocal();
  copy->replaceProxy(foreign, 0);
  EXPECT_EQ(show(*copy), "a foreign");
  EXPECT_FALSE(a.hasTags() || foreign.hasTags());
}

}  // namespace
}  // namespace collections
