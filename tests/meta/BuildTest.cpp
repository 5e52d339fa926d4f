// Failed and repeated builds, shown on a small metamodel that the test can spoil.
#include <future>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kd/zero/ModelImpl.h"
#include "vevidiri/meta/generic/Build.h"
#include "vevidiri/meta/generic/HandleTable.h"
#include "vevidiri_utils/model/util/DocRef.h"

namespace kd::zero::meta {
namespace {

// Builds a metamodel of one package, one data type and one class, and watches what the shared
// registry holds before and after. `Shop` does the whole build in its constructor, with names that
// a test can replace by ones that do not resolve. A failed build must leave the registry unlocked,
// frozen and as large as before, and a second build must take the place of the first. Since the
// registry is shared by the process, the fixture destroys the shop's root after each test.
constexpr RootRow kRootRow = {.uuid = "00000000-0000-3000-8000-000000000000", .uri = u"urn:shop"};
// The slots run from 0 for the root to 5 for the primitive lookup, with the property in slot 4;
// that makes the 6 of the `HandleTable`.
constexpr PackageSlot kPackage{1};
constexpr DataTypeSlot kAddress{2};
constexpr ClassSlot kOrder{3};

// The names that the build has to look up. The defaults all resolve, so a case spoils exactly one
// of them.
struct Names {
  std::u16string_view superclass = u"kd.zero.ModelElement";
  std::u16string_view propertyType = u"String";
  std::u16string_view primitive = u"QxArray";
};

// Counts the serializers alive, which shows whether a build or its withdrawal left one behind.
int liveSerializers = 0;

struct CountedSerializer : FieldwiseSerializer<vevidiri::internal::util::DocRef> {
  CountedSerializer() { ++liveSerializers; }
  ~CountedSerializer() override { --liveSerializers; }
};

struct Shop : HandleTable<6> {
  explicit Shop(const Names& names = {}) {
    // The rows are written from the inside out, because a type names its properties and the
    // package names its types.
    const PropertyRow properties[] = {{.slot = PropertySlot{4},
                                       .name = u"Note",
                                       .uuid = "00000000-0000-3000-8000-000000000004",
                                       .type = names.propertyType}};
    const TypeRow types[] = {{.slot = kAddress,
                              .name = u"Address",
                              .uuid = "00000000-0000-3000-8000-000000000002",
                              .makeSerializer = makeSerializer<CountedSerializer>},
                             {.slot = kOrder,
                              .name = u"Order",
                              .uuid = "00000000-0000-3000-8000-000000000003",
                              .superclass = names.superclass,
                              .properties = properties}};
    const LookupRow lookups[] = {{.slot = PrimitiveSlot{5}, .primitiveType = names.primitive}};
    const PackageRow package = {.slot = kPackage,
                                .parent = PackageSlot{0},
                                .name = u"shop",
                                .dottedName = "shop",
                                .uri = u"urn:shop/shop",
                                .types = types,
                                .lookups = lookups};

    // The order matters: the elements are created first, then weaving connects them and adds the
    // serializers. If a name does not resolve, the exception skips `finish()`, and the tests
    // expect the registry to be as it was.
    Build build(*this, m_slots, kRootRow);
    instantiatePackage(package, *this, m_slots, *build.registry());
    weavePackage(package, m_slots, *build.registry(), *build.serializers());
    build.finish();
  }
};

class MetamodelBuild : public testing::Test {
 protected:
  ~MetamodelBuild() override {
    // The registry is frozen between builds, so it has to stay thawed until the root is gone. The
    // root must exist by then, which is why each test ends with a successful build.
    const Model::Thawer thawer = m_registry.getFreezer().thaw();
    m_registry.getModel().findElement(parseUuid(kRootRow.uuid).value()).destroy();
  }

  bool isUnlocked() const {
    const auto tryLock = [&] {
      // Tried from another thread, because a second try by the owning thread would be undefined
      // for a plain mutex and would succeed for a recursive one.
      return std::unique_lock(m_registry.getMutex(), std::try_to_lock).owns_lock();
    };
    return std::async(std::launch::async, tryLock).get();
  }

  MetaRegistry& m_registry = *MetaRegistry::getInstance();
  // Reads `m_registry`, so it has to be declared after it.
  const std::size_t m_elementsBefore = m_registry.getModel()->size();
  const int m_serializersBefore = liveSerializers;
};

TEST_F(MetamodelBuild, AMissingTypeLeavesNothingBehindAndTheNextBuildSucceeds) {
  const std::pair<Names, std::string> cases[] = {
      {{.primitive = u"Missing"}, "'Missing'"},
      {{.propertyType = u"other.Missing"}, "'other.Missing'"},
      {{.superclass = u"other.Base"}, "'other.Base'"},
      {{.superclass = u"String"}, "'String'"},
  };
  for (const auto& each : cases) {
    try {
      const Shop shop(each.first);
      ADD_FAILURE() << "built without " << each.second;
    } catch (const Error<kd0::messages::NoSuchType>& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(each.second));
    }
    EXPECT_TRUE(isUnlocked());
    EXPECT_TRUE(m_registry.getFreezer().isFrozen());
    EXPECT_EQ(m_registry.getModel()->size(), m_elementsBefore);
    EXPECT_FALSE(m_registry.getType(u"shop.Address"));
    EXPECT_FALSE(m_registry.getRootPackage(kRootRow.uri));
    EXPECT_EQ(liveSerializers, m_serializersBefore);
  }

  const Shop shop;
  EXPECT_EQ(m_registry.getType(u"shop.Order"), shop.slot(kOrder));
  EXPECT_TRUE(isUnlocked());
  // After a successful build the registry is frozen again, and a setter throws.
  EXPECT_THROW(shop.slot(kOrder)->setName(u"Changed"), std::logic_error);
}

TEST_F(MetamodelBuild, ASecondBuildReplacesTheFirst) {
  const auto& serializers = *PropertySerializerRegistry::getInstance();
  const Shop first;
  const std::size_t elements = m_registry.getModel()->size();
  const Shop second;

  // Slots 0 to 4 hold the shop's own elements, which go with the first build. Slot 5 only refers
  // to a shared primitive type, and that one has to survive, as checked below.
  for (std::size_t number = 0; number < 5; ++number) {
    EXPECT_FALSE(first.slot(number)) << number;
    EXPECT_TRUE(second.slot(number)) << number;
  }
  EXPECT_TRUE(StandardTypes::qxArrayMeta());
  EXPECT_EQ(m_registry.getModel()->size(), elements);
  EXPECT_EQ(m_registry.getRootPackage(kRootRow.uri), second.slot(0));
  EXPECT_EQ(m_registry.getType(u"shop::Order"), second.slot(kOrder));
  EXPECT_EQ(serializers.getDatatypeSerializer(first.slot(kAddress)), nullptr);

  // The first shop has already been replaced, so withdrawing its code must not take away the
  // serializer of the second.
  first.withdrawCode();
  EXPECT_NE(serializers.getDatatypeSerializer(second.slot(kAddress)), nullptr);
  second.withdrawCode();
  EXPECT_EQ(liveSerializers, m_serializersBefore);
}

}  // namespace
}  // namespace kd::zero::meta
