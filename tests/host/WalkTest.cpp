// What holds for every class and every property, found by asking the host what there is.
#include <cmath>

#include "host/HostFixture.h"
#include "kd/zero/hb/HostObjects.h"

namespace host_test {
namespace {

using hobj::MemberSummary;
using Kind = MemberSummary::Kind;

// Asks the host which classes and members exist and puts each through the same checks, so no class
// has to be listed by hand. The helpers turn a class name into its ancestors, its properties, a
// concrete instance and a sample value. The tests feed these to the host: setting and reading
// back, creating children through their owner, and offering arrays of many kinds to properties and
// methods. A refusal is read through `errorIdOf`, where an empty id means that the call went
// through. The totals at the end of two tests keep a loop from passing because it found nothing.
class Walk : public HostFixture {
 protected:
  /// The class and its ancestors.
  std::vector<std::string> lineage(std::string name) const {
    std::vector<std::string> names;
    // Starts with the class itself and climbs until a class names no superclass, so the most
    // derived name comes first.
    for (; !name.empty(); name = host.describe(name).superclass) names.push_back(name);
    return names;
  }

  bool isA(const std::string& name, const std::string& ancestor) const {
    return testing::Value(lineage(name), testing::Contains(ancestor));
  }

  bool isElement(const std::string& name) const { return isA(name, "kd.zero.ModelElement"); }

  std::vector<MemberSummary> ownMembers(const std::string& name, Kind kind) const {
    std::vector<MemberSummary> members = host.describe(name).members;
    // `describe` mixes constructors, methods, properties and literals in one list; only the asked
    // kind stays, in the host's order.
    std::erase_if(members, [kind](const MemberSummary& member) { return member.kind != kind; });
    return members;
  }

  std::vector<MemberSummary> allProperties(const std::string& name) const {
    std::vector<MemberSummary> all;
    for (const std::string& level : lineage(name)) {
      // Own properties come before inherited ones, because `lineage` starts at the class itself.
      for (MemberSummary& property : ownMembers(level, Kind::Property)) all.push_back(property);
    }
    return all;
  }

  bool isContainment(const std::string& name, const std::string& property) const {
    // Used only to probe for the method: called without an owner, it may well fail, but any
    // outcome other than an unknown member proves that the class has it.
    return errorIdOf([&] { host.callStatic(name, "createInto" + property); }) !=
           "KORVA:class:UnknownMember";
  }

  /// The class or a subclass that has instances. Empty for `Condition`, which has none.
  std::string concrete(const std::string& name) const {
    if (!host.describe(name).abstract) return name;
    for (const std::string& candidate : allClasses()) {
      // The first match in the order of `allClasses` wins, so an abstract class stands for the
      // same subclass in each test.
      if (!host.describe(candidate).abstract && isA(candidate, name)) return candidate;
    }
    return "";
  }

  qxArray instanceOf(const std::string& name) const {
    // Needs a class for which `concrete` finds a name; a caller that walks over all classes has to
    // skip the others first.
    return host.construct(concrete(name), {model});
  }

  /// A value of the type that differs from `current`.
  qxArray sample(const std::string& type, const qxArray& current = {}) const {
    // Only the logical entry looks at `current`: true gives false, while false or an empty array
    // gives true. The 64-bit samples lie beyond what a double holds exactly, so a detour through
    // double would show: INT64_MAX - 1 would come back as 2^63. The string holds a character
    // outside ASCII and one that takes two UTF-16 units.
    const std::map<std::string, qxArray> builtIn = {
        {"logical", current != qxArray(true)},
        {"double", -2.5},
        {"int32", INT32_MIN},
        {"uint32", UINT32_MAX},
        {"int64", INT64_MAX - 1},
        {"uint64", UINT64_MAX - 1},
        {"HobjFactoryString", u"caf\u00E9 \U0001F600"},
        {"HobjFactoryString vector", qxArray::strings({u"b", u"", u"a"})},
        {"any", init({{"Nested", qxArray::cells({1.5, "text"})}})}};
    // Cuts the size off the type, so "double scalar" is looked up as "double". Without " scalar",
    // `find` gives npos and the whole name is used, as for "HobjFactoryString vector".
    const auto found = builtIn.find(type.substr(0, type.find(" scalar")));
    if (found != builtIn.end()) return found->second;
    if (isElement(type)) return instanceOf(type);
    // Enumerations are the classes that descend from int32. Their last literal is taken whatever
    // `current` holds.
    if (isA(type, "int32")) return host.literal(type, ownMembers(type, Kind::Literal).back().name);

    qxArray value = host.construct(type);
    // What is left is a value class. Its fields are filled one by one, and the recursion ends at
    // built-in types, elements and enumerations.
    for (const MemberSummary& field : ownMembers(type, Kind::Property)) {
      host.set(value, field.name, sample(field.type, host.get(value, field.name)));
    }
    return value;
  }

  std::vector<qxArray> everyKindOfArray() const {
    qxArray block = qxArray::numbers(std::vector<std::uint8_t>(8, 1));
    // The 8 values above fill 2 x 2 x 2 exactly; another shape would need another count.
    block.reshape({2, 2, 2});
    const qxArray dead = make("BooleanConstant");
    // The array outlives its element, which gives the tests a handle to something already
    // destroyed.
    host.call(dead, "destroy");
    // The doubles are whole, fractional, negative, not a number, and 1e300, which no 64-bit
    // integer can hold. Further down come the ends of the integer types, empty and mixed
    // containers, and arrays of two elements or two values.
    return {qxArray(),
            true,
            1.0,
            0.5,
            -1.0,
            1e300,
            std::nan(""),
            std::int8_t{-1},
            std::uint16_t{3},
            INT64_MIN,
            UINT64_MAX,
            qxArray::numbers<double>({1, 0.5}),
            block,
            "",
            "x",
            "EQ",
            qxArray::strings({}),
            qxArray::strings({u"ROLE", u"?"}),
            qxArray::cells({}),
            qxArray::cells({"a", 1.0}),
            init({}),
            init({{"Value", 1.0}}),
            qxArray::structures({"Key"}, {"a", "b"}),
            literal("Operator", "MESSAGE"),
            host.construct(dotted("TagType"), {99}),
            host.construct("kd.zero.Model"),
            valueOf("DocRef"),
            valueOf("EvalDef"),
            make("Branch"),
            make("MethodRef"),
            dead,
            Host::concatenate({make("Ref"), make("TagDef")}),
            Host::concatenate({valueOf("GlobalNodeRef"), valueOf("EnumOption")}),
            host.get(make("Branch"), "Then"),
            host.get(make("TagState"), "Tagged"),
            host.callStatic(dotted("Ref"), "StaticMetaClass")};
  }

  std::vector<qxArray> snapshot(const qxArray& object,
                                const std::vector<MemberSummary>& properties) {
    std::vector<qxArray> values;
    // The values follow the order of `properties`, so two snapshots compare position by position
    // only when both were taken with the same list.
    for (const MemberSummary& each : properties) values.push_back(host.get(object, each.name));
    return values;
  }
};

TEST_F(Walk, EveryConcreteClassConstructsAndEveryPropertyRoundTrips) {
  int abstractClasses = 0;
  int concreteClasses = 0;
  for (const std::string& name : allClasses()) {
    if (!isElement(name)) continue;
    SCOPED_TRACE(name);
    EXPECT_EQ(
        kd::zero::hb::extractMetaClass(host.callStatic(name, "StaticMetaClass"))->getDottedName(),
        name);
    if (host.describe(name).abstract) {
      ++abstractClasses;
      EXPECT_THAT(ownMembers(name, Kind::Constructor), testing::IsEmpty());
      continue;
    }
    ++concreteClasses;
    const qxArray object = host.construct(name, {model});
    EXPECT_EQ(object.className(), name);

    for (const MemberSummary& property : allProperties(name)) {
      SCOPED_TRACE(property.name);
      const qxArray initial = host.get(object, property.name);
      if (!property.writable) {
        // A read-only property starts as an empty container, and even the value it already holds
        // is refused.
        EXPECT_EQ(host.call(initial, "size"), qxArray(std::uint64_t{0}));
        EXPECT_EQ(errorIdOf([&] { host.set(object, property.name, initial); }),
                  "KORVA:class:ReadOnlyProperty");
        continue;
      }
      const qxArray value = sample(property.type, initial);
      host.set(object, property.name, value);
      EXPECT_EQ(host.get(object, property.name), value);
      // By now `value` belongs to `object` if the property is a containment, so the initialiser is
      // tried only for the others.
      if (!isContainment(name, property.name)) {
        const qxArray built = host.construct(name, {model, init({{property.name, value}})});
        EXPECT_EQ(host.get(built, property.name), value);
      }
      // Puts the start value back, so the next property meets an unchanged object. This also shows
      // that the start value, even an empty one, can be set.
      host.set(object, property.name, initial);
      EXPECT_EQ(host.get(object, property.name), initial);
    }
  }
  // Together 67 classes, the number that MetamodelTest.cpp expects as well. A new class changes
  // one of these totals.
  EXPECT_EQ(abstractClasses, 17);
  EXPECT_EQ(concreteClasses, 50);
}

TEST_F(Walk, EveryCreateIntoFillsItsProperty) {
  constexpr std::string_view kPrefix = "createInto";
  int methods = 0;
  int overAbstractClasses = 0;
  for (const std::string& name : allClasses()) {
    // Only own methods are taken, so an inherited one counts once, at the class that declares it.
    for (const MemberSummary& method : ownMembers(name, Kind::Method)) {
      if (!method.name.starts_with(kPrefix)) continue;
      SCOPED_TRACE(name + "." + method.name);
      ++methods;
      const qxArray owner = instanceOf(name);
      Host::Inputs inputs;
      if (host.describe(method.type).abstract) {
        ++overAbstractClasses;
        // Nothing can be created from an abstract type alone, so the bare call is refused and the
        // next one names a concrete class in `MetaClass`.
        EXPECT_EQ(errorIdOf([&] { host.call(owner, method.name); }), kInvalidValue);
        inputs.push_back(init({{"MetaClass", concrete(method.type)}}));
      }

      const qxArray child = host.call(owner, method.name, inputs);
      EXPECT_EQ(child.className(), concrete(method.type));
      // Cuts off the prefix: "createIntoParams" gives "Params".
      const qxArray held = host.get(owner, method.name.substr(kPrefix.size()));
      // Containers have a class name under "kd.zero." and are unpacked before the comparison; a
      // single child compares directly.
      EXPECT_EQ(held.className().starts_with("kd.zero.") ? host.call(held, "toArray") : held,
                child);
      host.call(owner, "destroy");
      // The owner takes its children along, so the handle to the child has to be invalid already.
      EXPECT_EQ(errorIdOf([&] { host.call(child, "destroy"); }), kInvalidHandle);
    }
  }
  EXPECT_EQ(methods, 41);
  EXPECT_EQ(overAbstractClasses, 5);
}

TEST_F(Walk, AnyArrayIsEitherStoredOrRefusedWithNothingChanged) {
  // Made once for all rounds, so an element that one property has stored is offered again to the
  // next.
  const std::vector<qxArray> offers = everyKindOfArray();
  for (const std::string& name : allClasses()) {
    if (isA(name, "int32") || concrete(name).empty()) continue;
    const qxArray object = isElement(name) ? instanceOf(name) : host.construct(name);
    // Taken from the object's real class, so for an abstract `name` the snapshots also cover what
    // the concrete subclass adds.
    const auto properties = allProperties(std::string(object.className()));

    for (const MemberSummary& property : ownMembers(name, Kind::Property)) {
      if (!property.writable) continue;
      const qxArray start = sample(property.type);
      for (const qxArray& offer : offers) {
        SCOPED_TRACE(name + "." + property.name + " = " + testing::PrintToString(offer));
        // Each offer starts from the same value; otherwise an offer stored earlier could hide that
        // this one was dropped.
        host.set(object, property.name, start);
        const std::vector<qxArray> before = snapshot(object, properties);
        const std::string error = errorIdOf([&] { host.set(object, property.name, offer); });
        if (error.empty()) {
          // The stored value may differ from the offer, so only its presence is checked: what was
          // not empty must not read back empty.
          EXPECT_TRUE(qxIsEmpty(offer) || !qxIsEmpty(host.get(object, property.name)));
        } else {
          // All properties are compared, not just the one that was set, so a refused value must
          // not have touched a linked one either.
          EXPECT_EQ(snapshot(object, properties), before);
        }

        // An initialiser takes no value that it then drops, either.
        qxArray built;
        // The id is ignored on purpose. After a refusal `built` stays empty, and the check below
        // is skipped.
        errorIdOf([&] {
          built = host.construct(concrete(name), {model, init({{property.name, offer}})});
        });
        if (isElement(name) && !qxIsEmpty(built) && !qxIsEmpty(offer)) {
          EXPECT_FALSE(qxIsEmpty(host.get(built, property.name)));
        }
      }
    }
  }
}

TEST_F(Walk, NoMethodCrashesOnAnyArray) {
  const std::vector<qxArray> offers = everyKindOfArray();
  const qxArray schema = make("SchemaData");
  const qxArray category = make("CategoryState");
  for (const qxArray& object :
       {model, category, valueOf("EvalDef"), literal("TagType", "ROLE"), host.get(schema, "Params"),
        host.get(schema, "Controllers"), host.get(schema, "UpgradeHandler"),
        host.get(category, "Contents"), host.get(category, "Params")}) {
    for (const std::string& level : lineage(std::string(object.className()))) {
      for (const MemberSummary& method : ownMembers(level, Kind::Method)) {
        // Destroying the object would leave the remaining offers and methods with a dead one.
        if (method.name == "destroy") continue;
        for (const qxArray& offer : offers) {
          SCOPED_TRACE(level + "." + method.name + " with " + testing::PrintToString(offer));
          // An error id is a fine answer here. The test fails only when an exception gets past
          // `errorIdOf`.
          EXPECT_NO_THROW(errorIdOf([&] { host.call(object, method.name, {offer, offer}); }));
          EXPECT_NO_THROW(errorIdOf([&] { host.callStatic(level, method.name, {offer, 0, 0}); }));
        }
      }
    }
  }
}

}  // namespace
}  // namespace host_test
