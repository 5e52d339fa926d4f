// What each kind of property takes from host code, and what it refuses.
#include "host/HostFixture.h"
#include "kd/zero/Proxy.h"
#include "kd/zero/hb/HostObjects.h"

namespace host_test {
namespace {

constexpr char16_t kTargetUuid[] = u"3f2504e0-4f89-41d3-9a0c-0305e82c3301";

class Properties : public HostFixture {
 protected:
  // Makes a proxy for kTargetUuid without creating the element it refers to. It can resolve once
  // such an element exists in the model.
  qxArray proxyOf(const char* name) const {
    using namespace kd::zero;
    const auto type = hb::extractMetaClass(host.callStatic(dotted(name), "StaticMetaClass"));
    const ProxyId id{{kTargetUuid, type->getQualifiedName()}, {}};
    return hb::announceElement(createProxy(hb::extractModel(model), type, id), type);
  }

  // read is separate from given because a setter may convert or shorten its input.
  void expectStored(const qxArray& object, const char* name, const qxArray& given,
                    const qxArray& read) const {
    host.set(object, name, given);
    EXPECT_EQ(host.get(object, name), read) << name;
  }

  void expectRefused(const qxArray& object, const char* name, const qxArray& given,
                     const std::string& error) const {
    // Read first, to show afterwards that the refused setter left the old value in place.
    const qxArray before = host.get(object, name);
    EXPECT_EQ(errorIdOf([&] { host.set(object, name, given); }), error)
        << name << " = " << testing::PrintToString(given);
    EXPECT_EQ(host.get(object, name), before);
  }
};

TEST_F(Properties, AnElementOfTheWrongClassDetachesNothing) {
  const qxArray data = make("StringParamData");
  const qxArray param = make("ParamState");
  // Data holds a single element, so the first entry is used and the param behind it is not looked
  // at.
  expectStored(param, "Data", Host::concatenate({data, param}), data);
  expectRefused(param, "Data", make("UserVisibleData"), kCannotCast);
  expectRefused(param, "Data", 0.0, kCannotCast);
  // An empty input clears Data, which then reads as an empty array that still has the class
  // ParamData.
  expectStored(param, "Data", {}, qxArray::objects(dotted("ParamData"), {}));

  const qxArray operands = Host::concatenate({make("Ref"), make("StringConstant")});
  const qxArray operation = make("UntypedOperation");
  expectStored(operation, "Operands", operands, operands);
  expectRefused(operation, "Operands", Host::concatenate({make("Ref"), param}), kCannotAdd);
  expectRefused(operation, "Operands", "Ref", kCannotAdd);
  // The list contains operation itself, and an element cannot be its own operand.
  expectRefused(operation, "Operands", Host::concatenate({make("Ref"), operation}), kInvalidValue);
  expectStored(operation, "Operands", {}, qxArray::objects(dotted("ExprValue"), {}));
}

TEST_F(Properties, AnEnumerationTakesOnlyItsOwnLiterals) {
  const qxArray operation = make("BooleanOperation");
  expectStored(operation, "StaticType", "NUMBER", literal("ValueType", "NUMBER"));
  // The last entry has the right class, but 7 is the number of no literal. Text has to match a
  // literal's case, so "number" fails where "NUMBER" was accepted.
  for (const qxArray& foreign : {literal("ExprType", "CONSTANT"), qxArray(1), qxArray("number"),
                                 host.construct(dotted("ValueType"), {7})}) {
    expectRefused(operation, "StaticType", foreign, kInvalidValue);
  }
  // What clearing does depends on the property: StaticType falls back to ANY, while Operator
  // refuses an empty value.
  expectStored(operation, "StaticType", {}, literal("ValueType", "ANY"));
  expectRefused(operation, "Operator", {}, kInvalidValue);
}

TEST_F(Properties, OptionalValuesAreEmptyWhenUnset) {
  const qxArray data = make("DoubleArrayParamData");
  expectStored(data, "MaxLength", qxArray::numbers<double>({3, 4}), 3U);
  // The limit is that of a 32-bit unsigned integer: 0x1p32 is 4294967296, one more than the
  // largest.
  for (const qxArray& unfit : {qxArray(-1), qxArray(0.5), qxArray(0x1p32), qxArray("3"), data}) {
    expectRefused(data, "MaxLength", unfit, kInvalidValue);
  }
  expectStored(data, "MaxLength", {}, qxArray::numbers<std::uint32_t>({}));

  const qxArray help = valueOf("DocRef", {{"Topic", "limits"}});
  expectStored(data, "Help", help, help);
  // The setter kept the value as it was then, so a later change to help does not reach data.
  host.set(help, "Topic", "changed afterwards");
  EXPECT_EQ(host.get(host.get(data, "Help"), "Topic"), qxArray("limits"));
  expectRefused(data, "Help", valueOf("FileType"), kCannotCast);
  expectStored(data, "Help", {}, qxArray::objects(dotted("DocRef"), {}));
}

TEST_F(Properties, AValueListIsConvertedFirstAndReplacedAsAWhole) {
  const qxArray data = make("IntegerArrayParamData");
  const qxArray given = qxArray::numbers<double>({2, 2, 1});
  // Value keeps repeats. AllowedValues drops the second 2 but keeps the order of first appearance,
  // so 2, 2, 1 reads as 2, 1.
  expectStored(data, "Value", given, qxArray::numbers<std::int64_t>({2, 2, 1}));
  expectStored(data, "AllowedValues", given, qxArray::numbers<std::int64_t>({2, 1}));
  // 5 would fit and 0.5 does not. No part of the list may be stored, so the conversion has to
  // finish before the old list is touched.
  expectRefused(data, "Value", qxArray::numbers<double>({5, 0.5}), kInvalidValue);
  expectRefused(data, "Value", "12", kInvalidValue);

  const qxArray ref = make("Ref");
  expectStored(ref, "Subscripts", qxArray::cells({"i", "i"}), qxArray::strings({u"i", u"i"}));
  // A character array counts as one text, not as two one-letter subscripts.
  expectStored(ref, "Subscripts", "ij", qxArray::strings({u"ij"}));
  expectRefused(ref, "Subscripts", qxArray::cells({"k", 1.0}), kCannotCast);
}

TEST_F(Properties, AKeySetterRefilesItsElement) {
  const qxArray store =
      make("ConfigStore", {{"Profiles", qxArray::structures({"Id"}, {"a", "b"})}});
  const qxArray profiles = host.get(store, "Profiles");
  const qxArray profile = host.call(profiles, "getByKey", {"a"});
  expectRefused(profile, "Id", "b", kUniqueness);
  // Changing the key moves the profile within the map, so the keys a, b become b, c without the
  // caller removing and adding it.
  expectStored(profile, "Id", "c", "c");
  EXPECT_EQ(host.call(profiles, "keys"), qxArray::strings({u"b", u"c"}));
}

TEST_F(Properties, ADeadElementIsAnInvalidHandle) {
  const qxArray dead = make("Ref");
  const qxArray branch = make("Branch", {{"Then", dead}, {"Condition", make("Ref")}});
  host.call(dead, "destroy");
  for (const char* name : {"Symbol", "Value", "Subscripts", "StaticType"}) {
    EXPECT_EQ(errorIdOf([&] { host.get(dead, name); }), kInvalidHandle);
    EXPECT_EQ(errorIdOf([&] { host.set(dead, name, {}); }), kInvalidHandle);
  }
  expectRefused(branch, "Condition", dead, kInvalidHandle);
  expectRefused(make("UntypedOperation"), "Operands", dead, kInvalidHandle);

  // branch itself was not destroyed; dropping the model is what invalidates its handle.
  model = {};
  EXPECT_EQ(errorIdOf([&] { host.get(branch, "Then"); }), kInvalidHandle);
}

TEST_F(Properties, AProxyRefusesWhatItsTypedAccessorsRefuse) {
  const std::string error = "kd0:messages:CannotModifyProxy";
  const qxArray schema = proxyOf("SchemaData");
  expectRefused(schema, "Version", 2, error);
  expectRefused(schema, "DependencyGraph", 1.0, error);
  // Here even reading the collection is refused, whereas the Params view of a CategoryState proxy
  // below can be read and its add fails.
  EXPECT_EQ(errorIdOf([&] { host.get(schema, "Params"); }), error);
  EXPECT_EQ(errorIdOf([&] { host.call(schema, "createIntoParams"); }), error);
  EXPECT_EQ(errorIdOf([&] { host.call(proxyOf("ControllerRef"), "createIntoUpdate"); }), error);
  EXPECT_EQ(errorIdOf([&] { host.get(proxyOf("BooleanOperation"), "Operands"); }), error);

  expectStored(schema, "CustomTypes", "x", qxArray::strings({u"x"}));
  const qxArray view = host.get(proxyOf("CategoryState"), "Params");
  EXPECT_EQ(errorIdOf([&] { host.call(view, "add", {make("ParamState")}); }), error);
}

TEST_F(Properties, ReadingASetResolvesItsProxiesUnlessAGuardExists) {
  const qxArray perspective = make("PerspectiveState", {{"Members", proxyOf("ParamState")}});
  // The element with the proxy's UUID is created after the proxy was stored, so the proxy is still
  // unresolved at this point.
  host.construct(dotted("ParamState"), {model, kTargetUuid});
  const auto resolved = [&] { return host.call(host.get(perspective, "Members"), "size"); };
  {
    // While the guard lives, the proxy stays unresolved and is not counted, which gives 0. After
    // the block the next read resolves it and gives 1.
    const kd::zero::Model::ResolutionGuard guard(kd::zero::hb::extractModel(model));
    EXPECT_EQ(resolved(), qxArray(std::uint64_t{0}));
  }
  EXPECT_EQ(resolved(), qxArray(std::uint64_t{1}));
}

TEST_F(Properties, AHostArrayThatHoldsItsOwnerLeaksNothing) {
  const qxArray ref = make("Ref");
  // The cell array stored in ref holds ref again, which forms a cycle. The check for leaks is in
  // the fixture's destructor, which counts the bindings and arrays left.
  expectStored(ref, "Value", qxArray::cells({ref}), qxArray::cells({ref}));
}

}  // namespace
}  // namespace host_test
