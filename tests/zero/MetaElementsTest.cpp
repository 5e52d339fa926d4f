// The elements of a metamodel by themselves, in a model of the test's own.
#include <gtest/gtest.h>

#include "kd/zero/meta/MetaRegistry.h"
#include "support/ErrorId.h"

namespace kd::zero::meta {
namespace {

using support::errorIdOf;

const std::string kInvalidValue = "kd0:messages:InvalidValue";

// The lookup itself may fail quietly. The error is due when the missing type is dereferenced or
// handed to the registry, and a lookup after both failures must still work.
TEST(MetaElements, AFailedLookupRaisesWhenItsResultIsUsed) {
  MetaRegistry& registry = *MetaRegistry::getInstance();
  const Type missing = registry.getType(u"no.such.Type");
  EXPECT_EQ(errorIdOf([&] { missing->getName(); }), kInvalidValue);
  EXPECT_EQ(errorIdOf([&] { registry.registerTypeNames(missing, "", "String", ""); }),
            kInvalidValue);
  EXPECT_TRUE(registry.getType(u"String"));
}

TEST(MetaElements, APublicIdentifierReplacesTheNameEvenIfItIsEmpty) {
  const Model model = Model::create();
  const Enum type = Enum::create(model, {});
  const EnumLiteral literal = EnumLiteral::create(model, {});
  literal->setName(u"A");
  literal->setParentEnum(type);
  // No public identifier is set yet, so the lookup by public identifier falls back on the name.
  EXPECT_EQ(type->getLiteralByPublicId(u"A"), literal);

  // An empty identifier that was set differs from none: the literal is now found under the empty
  // text and no longer under its name, while the lookup by name is unaffected.
  literal->setPublicId(u"");
  EXPECT_EQ(type->getLiteralByPublicId(u""), literal);
  EXPECT_FALSE(type->getLiteralByPublicId(u"A"));
  EXPECT_EQ(type->getLiteralByName(u"A"), literal);
}

TEST(MetaElements, NeitherInheritanceNorOwnershipFormsACycle) {
  const Model model = Model::create();
  const Class base = Class::create(model, {}), derived = Class::create(model, {});
  derived->setSuperclass(base);
  // The link from derived to base exists already, so the reverse link would close the circle.
  EXPECT_EQ(errorIdOf([&] { base->setSuperclass(derived); }), kInvalidValue);

  const Package outer = Package::create(model, {}), inner = Package::create(model, {});
  inner->setParentPackage(outer);
  EXPECT_EQ(errorIdOf([&] { outer->setParentPackage(inner); }), kInvalidValue);
}

}  // namespace
}  // namespace kd::zero::meta
