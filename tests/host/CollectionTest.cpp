// Collection objects: live views through which host code changes the model's collections.
#include "host/HostFixture.h"
#include "kd/zero/hb/HostObjects.h"

namespace host_test {
namespace {

using Collections = HostFixture;

TEST_F(Collections, ASequenceKeepsTheOtherEndAndItsViewsInStep) {
  const qxArray category = make("CategoryState");
  const qxArray contents = host.get(category, "Contents");
  const qxArray params = host.get(category, "Params");
  EXPECT_EQ(contents.className(), "kd.zero.Sequence");
  EXPECT_EQ(params.className(), "kd.zero.Set");
  EXPECT_EQ(host.get(category, "Contents"), contents);

  // Setting Category on the parameter files it in both Contents and Params, although neither view
  // is called.
  const qxArray param = make("ParamState", {{"Category", category}});
  const qxArray first = make("CategoryState");
  const qxArray last = make("CategoryState");
  // Index 0 puts first ahead of param and add appends last, which gives first, param, last.
  // Indexes start at zero, so 1 is param.
  host.call(contents, "insert", {first, 0});
  host.call(contents, "add", {last});
  EXPECT_EQ(host.call(contents, "toArray"), Host::concatenate({first, param, last}));
  EXPECT_EQ(host.call(contents, "at", {1}), param);
  EXPECT_EQ(host.call(params, "toArray"), param);
  EXPECT_EQ(host.get(last, "Category"), category);

  // Removing through Contents alone must also take param out of Params. The second removal leaves
  // last as the single entry.
  host.call(contents, "removeAt", {1});
  host.call(contents, "remove", {first});
  EXPECT_EQ(host.call(params, "contains", {param}), qxArray(false));
  EXPECT_EQ(host.call(contents, "toArray"), last);
  // Clearing the view also has to empty the Category of the former entry, which is the other end
  // of the same relation.
  host.call(contents, "clear");
  EXPECT_TRUE(qxIsEmpty(host.get(last, "Category")));
}

TEST_F(Collections, ARefusedCallChangesNothing) {
  const qxArray tag = make("TagState");
  const qxArray tags = host.get(make("ParamState", {{"Tags", tag}}), "Tags");
  const qxArray other = make("TagState");
  // The tag in front is acceptable and the model behind it is not. The list is refused as a whole,
  // so other must not show up in tags below.
  EXPECT_EQ(errorIdOf([&] {
              host.call(tags, "add", {Host::concatenate({other, model})});
            }),
            kCannotAdd);
  // tags holds one entry, so 2 is out of range for insert and removeAt alike. A negative,
  // fractional, textual or empty index is refused as well.
  for (const qxArray& index : {qxArray(2), qxArray(-1), qxArray(0.5), qxArray("0"), qxArray()}) {
    EXPECT_EQ(errorIdOf([&] { host.call(tags, "insert", {other, index}); }), kInvalidValue);
    EXPECT_EQ(errorIdOf([&] { host.call(tags, "removeAt", {index}); }), kInvalidValue);
  }
  EXPECT_EQ(host.call(tags, "toArray"), tag);

  const qxArray params = host.get(make("ConfigurationState"), "Params");
  // Neither parameter sets a Key, so both carry the same default one and collide with each other,
  // not with an entry already there.
  const qxArray twins = Host::concatenate({make("ParamState"), make("ParamState")});
  EXPECT_EQ(errorIdOf([&] { host.call(params, "add", {twins}); }), kUniqueness);
  EXPECT_EQ(host.call(params, "size"), qxArray(std::uint64_t{0}));
}

TEST_F(Collections, AMapFindsItsEntriesByKey) {
  const qxArray schema = make("SchemaData");
  const qxArray params = host.get(schema, "Params");
  const qxArray controllers = host.get(schema, "Controllers");
  EXPECT_EQ(params.className(), "kd.zero.Map");
  EXPECT_EQ(controllers.className(), "kd.zero.PrimitiveAssociativeCollection");

  const std::tuple<qxArray, qxArray, qxArray> cases[] = {
      {params, make("ParamDef", {{"Key", "b"}}), make("ParamDef", {{"Key", "a"}})},
      {controllers, valueOf("ControllerDef", {{"Id", "b"}}),
       valueOf("ControllerDef", {{"Id", "a"}})}};
  for (const auto& [map, b, a] : cases) {
    // b goes in before a, yet keys lists a first: the order follows the key, not the insertion.
    host.call(map, "add", {Host::concatenate({b, a})});
    EXPECT_EQ(host.call(map, "keys"), qxArray::strings({u"a", u"b"}));
    EXPECT_EQ(host.call(map, "getByKey", {"b"}), b);
    EXPECT_EQ(host.call(map, "contains", {b}), qxArray(true));
    host.call(map, "remove", {b});
    // A key that is gone gives an empty array, not an error.
    EXPECT_TRUE(qxIsEmpty(host.call(map, "getByKey", {"b"})));
    EXPECT_EQ(host.call(map, "toArray"), a);
  }
}

TEST_F(Collections, APrimitiveSequenceHoldsValues) {
  const qxArray handlers = host.get(make("SchemaData"), "UpgradeHandler");
  EXPECT_EQ(handlers.className(), "kd.zero.PrimitiveSequence");
  // The second a is dropped, because the sequence keeps a value once. That leaves a, c; inserting
  // b at 1 gives a, b, c, and removing index 0 gives b, c.
  host.call(handlers, "add", {qxArray::strings({u"a", u"c", u"a"})});
  host.call(handlers, "insert", {"b", 1});
  host.call(handlers, "removeAt", {0});
  EXPECT_EQ(host.call(handlers, "toArray"), qxArray::strings({u"b", u"c"}));
  EXPECT_EQ(host.call(handlers, "at", {1}), qxArray("c"));
  EXPECT_EQ(errorIdOf([&] { host.call(handlers, "add", {1.0}); }), kCannotCast);
}

TEST_F(Collections, EachBindingHoldsOneReferenceUntilItsLastValueGoes) {
  using kd::zero::ModelElement;
  const auto tag = kd::zero::hb::extractElement<ModelElement>(make("TagState"));
  const std::uint32_t unbound = tag->refCount();
  {
    const qxArray object = kd::zero::hb::announceElement(tag, tag.getMetaClass());
    const qxArray copies = Host::concatenate({object, host.get(object, "Tagged"), object});
    EXPECT_EQ(host.get(object, "Tagged"), Host::objectAt(copies, 1));
    // One reference belongs to the object of the element and one to its Tagged collection. The
    // further copies in the array share these bindings and add none.
    EXPECT_EQ(tag->refCount(), unbound + 2);
  }
  EXPECT_EQ(tag->refCount(), unbound);
}

TEST_F(Collections, OutliveTheirOwnerAsInvalidHandles) {
  const qxArray members = host.get(make("PerspectiveState"), "Members");
  const qxArray handlers = host.get(make("SchemaData"), "UpgradeHandler");
  host.call(members, "add", {make("ParamState")});
  // The views stay in scope but do not keep the model alive, so their calls must end in an error
  // once the model is gone.
  model = {};
  EXPECT_EQ(errorIdOf([&] { host.call(members, "size"); }), kInvalidHandle);
  EXPECT_EQ(errorIdOf([&] { host.call(handlers, "add", {"a"}); }), kInvalidHandle);
}

}  // namespace
}  // namespace host_test
