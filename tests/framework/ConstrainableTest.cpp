/*
 * Checks that each pairing of a relation and a property has one static constrainable of its own,
 * which reports that property although both classes of the relation are only declared.
 */
#include <gtest/gtest.h>

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace kd::zero::query {

class Owner;
class Target;

namespace {

using Meta = MetaPackageVevidiri_config_datamodel;

TEST(Constrainable, AStaticOneExistsOncePerPropertyEvenForIncompleteClasses) {
  using Relation = RelationOf<Owner, Target>;
  const auto data = staticConstrainable<Relation, Meta::at<Meta::kParamState_Data>>;
  const auto fallback = staticConstrainable<Relation, Meta::at<Meta::kParamState_Default>>;
  // Equal addresses show that repeated calls hand out the same object, not a fresh one.
  EXPECT_EQ(&data(), &data());
  EXPECT_EQ(data().getProperty(), Meta::at<Meta::kParamState_Data>());
  EXPECT_EQ(fallback().getProperty(), Meta::at<Meta::kParamState_Default>());
}

}  // namespace
}  // namespace kd::zero::query
