/*
 * Checks what a change to an attribute brings about: whether the observer hears of it, whether a
 * commit is reported, and when a key, a proxy or a foreign property makes the call fail. Changes
 * go through typed setters and, with propertyOf, through reflection, which has to behave the same.
 * The fixture's recorder hears nothing before observe(), so elements made earlier leave no
 * entries. Helper lambdas reset its counters before a change, so an expectation speaks of that
 * change alone.
 */
#include <cmath>

#include "model/Fixture.h"
#include "qx/Array.h"

namespace model_test {
namespace {

using Attributes = ModelTest;

TEST_F(Attributes, OnlyARealChangeIsAnnounced) {
  const auto data = DoubleParamData::create(model);
  observe();
  // True for exactly one announcement; a change announced twice would fail as well as one not
  // announced at all.
  const auto announces = [&](auto change) {
    recorder.announced.clear();
    change();
    return recorder.announced.size() == 1;
  };
  // -0.0 == 0.0, so the set counts as no change, and the sign bit of the stored value stays clear.
  EXPECT_FALSE(announces([&] { data.setValue(-0.0); }));
  EXPECT_FALSE(std::signbit(data.getValue()));
  EXPECT_TRUE(announces([&] { data.setValue(NAN); }));
  // NaN is unequal even to itself, so setting it again is announced like a new value.
  EXPECT_TRUE(announces([&] { data.setValue(NAN); }));
  // An absent name and an empty one are different values: {} on a fresh element changes nothing,
  // while u"" does.
  EXPECT_FALSE(announces([&] { data.setName({}); }));
  EXPECT_TRUE(announces([&] { data.setName(u""s); }));
  EXPECT_FALSE(announces([&] { data.setName(data.getName()); }));
  EXPECT_TRUE(announces([&] {
    // Reflection needs a typed none to clear the name; it must end as absent, not as the empty
    // string set above.
    data->setPropertyValue(propertyOf(data, u"Name"),
                           Value::none(meta::StandardTypes::stringMeta()));
  }));
  EXPECT_FALSE(data.getName());
}

TEST_F(Attributes, AListChangedAndChangedBackStaysMarkedUnlessItWasEmpty) {
  const auto data = BooleanParamData::create(model);
  auto& list = data.getAllowedValuesMutable();
  observe();
  // The contents end as they began. From [] the path is [false], [], and no commit is reported;
  // from [true] it is [true, false], [true], and one is.
  const auto commitsOfThereAndBack = [&] {
    recorder.commits = 0;
    Transaction transaction = model.beginTransaction();
    list.push_back(false);
    list.genericRemove(Value::of(false));
    transaction.commit();
    return recorder.commits;
  };
  EXPECT_EQ(commitsOfThereAndBack(), 0);
  // This push may report a commit of its own; the lambda sets the counter back to 0 before it
  // measures.
  list.push_back(true);
  EXPECT_EQ(commitsOfThereAndBack(), 1);
}

TEST_F(Attributes, AProxyRefusesEvenAnEqualValueExceptForAnInheritedKey) {
  const auto data = proxyTo(BooleanParamData::create(model), model);
  // A fresh element already holds false, yet the proxy refuses the call, so the proxy check does
  // not depend on the value differing.
  EXPECT_ERROR(data.setValue(false), "CannotModifyProxy");
  // The list takes a value even though its owner is a proxy.
  data.getAllowedValuesMutable().push_back(true);
  EXPECT_TRUE(data.hasAllowedValues());

  const auto param = proxyTo(ParamState::create(model), model);
  // ParamState lets an equal key through, by setter and by reflection. CategoryState and
  // ConfigEntry refuse the same call below.
  param.setKey(u"");
  param->setPropertyValue(propertyOf(param, u"Key"), Value::of(u""));
  EXPECT_ERROR(proxyTo(CategoryState::create(model), model).setKey(u""), "CannotModifyProxy");
  EXPECT_ERROR(proxyTo(ConfigEntry::create(model), model).setKey(u""), "CannotModifyProxy");
}

TEST_F(Attributes, AHostArrayIsAKeptCopyThatComparesByAddress) {
  // Two arrays with equal contents at different addresses, to tell a comparison by address from
  // one by contents.
  const qxArray array = 1.5, equal = 1.5;
  const auto operation = UntypedOperation::create(model);
  observe();
  // Gives the number of announcements and of commits. The explicit transaction makes several sets
  // count as one commit.
  const auto commitsOf = [&](auto change) {
    recorder.announced.clear();
    recorder.commits = 0;
    Transaction transaction = model.beginTransaction();
    change();
    transaction.commit();
    return std::pair(recorder.announced.size(), recorder.commits);
  };
  EXPECT_EQ(commitsOf([&] { operation.setValue(nullptr); }), std::pair(0UL, 0));
  EXPECT_EQ(commitsOf([&] { operation.setValue(&array); }), std::pair(1UL, 1));
  // The element holds a copy of its own, so the caller's array may go away. Handing that copy back
  // is no change, since the address is the same.
  const qxArray* const held = operation.getValue();
  EXPECT_TRUE(held != &array && *held == array);
  EXPECT_EQ(commitsOf([&] { operation.setValue(held); }), std::pair(0UL, 0));

  // Equal contents elsewhere are a change, and so is a round trip that ends with equal contents.
  EXPECT_EQ(commitsOf([&] {
              // Both sets replace the held copy. The last one has the contents of the first, but
              // sits at another address, so the commit is still reported.
              operation.setValue(&equal);
              operation.setValue(&array);
            }),
            std::pair(2UL, 1));
  operation.setValue(nullptr);
  // Null to array to null ends on the same pointer it began with: two announcements, but nothing
  // left to commit.
  EXPECT_EQ(commitsOf([&] {
              operation.setValue(&array);
              operation.setValue(nullptr);
            }),
            std::pair(2UL, 0));
}

TEST_F(Attributes, AKeyMayReplaceThatOfADeadEntry) {
  const auto state = ConfigurationState::create(model);
  const auto dead = ParamState::Builder(model).setKey(u"b").create();
  const auto param = state.createIntoParams(ParamState::Builder().setKey(u"a"));
  // The map now has an entry under b whose element is destroyed next. Renaming param from a to b
  // must not clash with it, and leaves param as the sole stored entry.
  state.getParamsMutable().basicAdd(dead);
  dead.destroy();
  param.setKey(u"b");
  EXPECT_THAT(stored(state.getParams()), ElementsAre(param));
}

TEST_F(Attributes, AKeyCollidesOnlyWithinTheMapThatHoldsIt) {
  const auto schema = SchemaData::create(model), other = SchemaData::create(model);
  const auto param = schema.createIntoParams(ParamDef::Builder().setKey(u"p"));
  // The key x is taken in another schema's parameters and in this schema's services, tags and
  // categories. None of these is the map that holds param, so its rename goes through.
  other.createIntoParams(ParamDef::Builder().setKey(u"x"));
  schema.createIntoServices(ServiceDef::Builder().setKey(u"x"));
  schema.createIntoTags(TagDef::Builder().setId(u"x"));
  schema.createIntoCategories(CategoryDef::Builder().setKey(u"x"));
  param.setKey(u"x");
  ParamDef::create(model).setKey(u"x");
  // Finding param under x shows that the rename also moved its entry in the map.
  EXPECT_EQ(schema.getParams().findStored(u"x"), param);

  const auto profile = schema.createIntoProfiles(ProfileDef::Builder().setId(u"p"));
  // Setting the Id by reflection has to move the map entry too, as the setter does.
  profile->setPropertyValue(propertyOf(profile, u"Id"), Value::of(u"x"));
  EXPECT_EQ(schema.getProfiles().findStored(u"x"), profile);

  const auto ref = param.createIntoProductionRefs(ProductionRef::Builder().setTargetKey(u"a"));
  param.createIntoProductionRefs(ProductionRef::Builder().setTargetKey(u"b"));
  ParamDef::create(model).createIntoProductionRefs(ProductionRef::Builder().setTargetKey(u"c"));
  // b belongs to a sibling in the same parameter and is refused; c is used under a different
  // ParamDef and is free here.
  EXPECT_ERROR(ref.setTargetKey(u"b"), "UniquenessConstraint");
  ref.setTargetKey(u"c");
  EXPECT_EQ(param.getProductionRefs().findStored(u"c"), ref);
}

TEST_F(Attributes, ReflectionRefusesAForeignProperty) {
  const auto ref = Ref::create(model);
  const meta::Property foreign = ConfigEntry::metaClass()->getProperty(u"Key");
  // An empty Property is treated like one of another class: the query for presence says no, and
  // reading, writing and building fail.
  for (const meta::Property& property : {foreign, meta::Property()}) {
    EXPECT_FALSE(ref->hasPropertyValue(property));
    EXPECT_ERROR(ref->getPropertyValue(property), "NoSuchProperty");
    EXPECT_ERROR(ref->setPropertyValue(property, Value::of(u"a")), "NoSuchProperty");
    EXPECT_ERROR(Ref::Builder().setOrAdd(property, Value::of(u"a")), "NoSuchProperty");
  }
  // An index out of range gives an empty property instead of an error.
  EXPECT_FALSE(ref->getPropertyByIndex(99));
  EXPECT_ERROR(ref->invoke({}, {}), "InvalidValue");
  // The storage comes from a Branch, so its layout is not that of a Ref and the copy is refused.
  EXPECT_ERROR(ref->copyValue(Branch::create(model)->createStorage().get(), 1), "InvalidValue");
}

TEST_F(Attributes, HandlesConvertUpAndAreCheckedOnTheWayDown) {
  const auto data = BooleanParamData::create(model);
  const DataObject base = data;
  EXPECT_EQ(base.as<ParamData>(), data);
  // A downcast to the wrong class gives an empty handle and does not throw.
  EXPECT_EQ(base.as<IntegerParamData>().get(), nullptr);
  // Equal handles of different static type need equal hashes, or a lookup by the base type would
  // miss.
  EXPECT_EQ(std::hash<DataObject>()(base), std::hash<BooleanParamData>()(data));
  EXPECT_TRUE(BooleanParamData::Uuid().is_nil());
}

TEST_F(Attributes, QueryHandlesAreBoundToTheirProperties) {
  const meta::Property enabled = DataObject::metaClass()->getProperty(u"Enabled");
  // Comparing addresses shows that repeated calls return the same object.
  EXPECT_EQ(&BooleanParamData::enabled(), &BooleanParamData::enabled());
  EXPECT_EQ(BooleanParamData::enabled().getProperty(), enabled);
  EXPECT_EQ(Metadata::intValue().getProperty(), Metadata::metaClass()->getProperty(u"IntValue"));

  query::AbstractQuery search;
  const BooleanParamData::Constrainables members(
      {search, query::SearchClassMatchMode::EXACT_CLASS});
  EXPECT_EQ(members.enabled.getProperty(), enabled);
  // The search class is the one the members were made for, while enabled keeps the property
  // declared in DataObject.
  EXPECT_EQ(members.value.getAttachment().getSearchClass(), BooleanParamData::metaClass());

  // Attributes come first, then single relations, then the many-valued ones.
  const ConfigStore::Constrainables store({search, query::SearchClassMatchMode::EXACT_CLASS});
  // Addresses of members rise in the order of declaration, so sorted addresses prove that order.
  EXPECT_TRUE(std::ranges::is_sorted(
      std::array<const void*, 3>{&store.version, &store.activeProfile, &store.profiles}));
}

}  // namespace
}  // namespace model_test
