// The registered metamodel, as stored models and other libraries rely on it.
#include <algorithm>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fundix/Text.h"
#include "support/Listing.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"
#include "vevidiri_form/meta/MetaPackageVevidiri_form_datamodel.h"

namespace kd::zero::meta {
namespace {

using Meta = MetaPackageVevidiri_config_datamodel;
using FormMeta = MetaPackageVevidiri_form_datamodel;

// Reads the registered metamodel slot by slot and compares it with fixed expectations: totals,
// chosen slots with their UUIDs, links, property indices and a full listing. `all` collects the
// elements of one kind for the counts and loops, while `describe` turns one slot into a line of
// text for the listing. The tests only read, so they can run in any order. A deliberate change to
// the metamodel has to be followed here in the totals, the chosen slots and the listing.
template <class Handle>
std::vector<Handle> all() {
  std::vector<Handle> found;
  for (std::size_t number = 0; number < Meta::size(); ++number) {
    // `as` gives an empty handle for an element of another kind, so such slots are passed over.
    // The result keeps the order of the slots.
    if (const auto element = Meta::getInstance()->slot(number).as<Handle>())
      found.push_back(element);
  }
  return found;
}

// Takes the getter itself, such as `&Property::Impl::isComposite`, so one function counts any
// yes-or-no fact about properties.
long countProperties(bool (Property::Impl::*flag)() const) {
  const std::vector<Property> properties = all<Property>();
  return std::count_if(properties.begin(), properties.end(),
                       [&](Property property) { return (property.get()->*flag)(); });
}

std::string text(const std::u16string& utf16) { return fz::i18n::ustring_to_utf8(utf16); }

std::string name(const NamedElement& element) {
  // A missing element reads as `-` and an element without a name, such as the root package, as
  // `""`, so the listing keeps the two apart.
  if (!element) return "-";
  const std::string name = text(element->getQualifiedName());
  return name.empty() ? "\"\"" : name;
}

std::string uuid(const NamedElement& element) {
  // The UUID is read through a `ModelElement` handle made from the same element.
  return toString(ModelElement(element.get()).getUuid());
}

std::string_view kindOf(ValueFlags multiplicity) {
  switch (multiplicity) {
    case ValueFlags::Optional: return "optional";
    case ValueFlags::Single: return "single";
    case ValueFlags::Sequence: return "sequence";
    case ValueFlags::Set: return "set";
    case ValueFlags::Map: return "map";
    // A value outside the five kinds shows up as `?` in the listing and so as a difference, not as
    // a crash.
    default: return "?";
  }
}

void typed(std::ostream& line, const TypedElement& element) {
  line << " type=" << name(element->getType()) << ' ' << element->getLower() << "..";
  // The unbounded limit is a marker and not a count, so it is written as a star: a list that may
  // be empty reads `0..*`.
  if (element->getUpper() == TypedElement::Impl::kUnbounded) {
    line << '*';
  } else {
    line << element->getUpper();
  }
}

void flag(std::ostream& line, bool set, std::string_view word) {
  // Brings its own leading space and writes nothing when unset, so a line lists only the facts
  // that hold.
  if (set) line << ' ' << word;
}

/// One line of Metamodel.txt: the slot, the kind, the qualified name, the UUID, then what the kind
/// carries. Packages other than the root and the primitive types are made with a random UUID, so
/// their lines show none. `default=none` is a default set to nothing; a property with no `default=`
/// has no default set at all.
std::string describe(std::size_t number, const NamedElement& element) {
  std::ostringstream line;
  line << number;
  // The first kind that fits decides the line, so the order of the branches matters wherever an
  // element can be read as more than one kind.
  if (const Package package = element.as<Package>()) {
    line << " package " << name(package);
    if (!package->getParentPackage()) line << ' ' << uuid(package);
    line << " uri=" << text(package->getUri());
  } else if (const PrimitiveType primitive = element.as<PrimitiveType>()) {
    line << " primitive " << name(primitive);
  } else if (const Type type = element.as<Type>()) {
    line << (type->isClass()  ? " class "
             : type->isEnum() ? " enum "
                              : " datatype ")
         << name(type) << ' ' << uuid(type) << " package=" << name(type->getOwningPackage());
    // Classes and enumerations share the start of the line with data types and then add what only
    // they have.
    if (const Class theClass = type.as<Class>()) {
      line << " extends=" << name(theClass->getSuperclass());
      flag(line, theClass->isAbstract(), "abstract");
    }
    if (const Enum enumeration = type.as<Enum>()) {
      line << " underlying=" << name(enumeration->getUnderlyingType());
    }
    flag(line, type->isHobjHidden(), "hidden");
  } else if (const EnumLiteral literal = element.as<EnumLiteral>()) {
    line << " literal " << name(literal) << ' ' << uuid(literal)
         << " value=" << literal->getValue();
    // Written only when it differs from the name, so a line without `publicId=` says that the two
    // are equal.
    if (literal->getPublicId() != literal->getName()) {
      line << " publicId=" << text(literal->getPublicId());
    }
  } else if (const Property property = element.as<Property>()) {
    line << " property " << name(property) << ' ' << uuid(property);
    typed(line, property);
    line << ' ' << kindOf(property->getMultiplicity());
    flag(line, property->isComposite(), "composite");
    flag(line, property->isOrdered(), "ordered");
    flag(line, property->isUnique(), "unique");
    flag(line, property->isTransient(), "transient");
    flag(line, property->isDerived(), "derived");
    flag(line, property->isHobjHidden(), "hidden");
    flag(line, property->refusesCrossModel(), "sameModel");
    if (property->isDefaultValueSet()) {
      const auto& fallback = property->getDefaultValue();
      // The quotes keep an empty text visible. `StringParamData.Value` gives `default=""`,
      // `EnumParamData.Value` gives `default=none`, and `StringBasedParamData.RegexDescription`
      // gives no entry at all.
      line << " default=" << (fallback ? '"' + text(*fallback) + '"' : "none");
    }
    line << " index=" << property->getIndex();
    // The opposite and the key are optional, and a line names them only where they are set.
    if (property->getOpposite()) line << " opposite=" << name(property->getOpposite());
    if (property->getQualifiedBy()) line << " key=" << name(property->getQualifiedBy());
  } else if (const Operation operation = element.as<Operation>()) {
    line << " operation " << name(operation) << ' ' << uuid(operation);
    typed(line, operation);
    flag(line, operation->isAbstract(), "abstract");
    flag(line, operation->isStatic(), "static");
    flag(line, operation->isPublic(), "public");
    flag(line, operation->isEvent(), "event");
  }
  return line.str();
}

TEST(Metamodel, HasItsTotals) {
  // The eight kinds below add up to this total: 9 + 67 + 5 + 6 + 44 + 208 + 1 + 6 = 346. A new
  // element therefore changes two numbers at least.
  EXPECT_EQ(all<NamedElement>().size(), 346U);
  EXPECT_EQ(all<Package>().size(), 9U);
  EXPECT_EQ(all<Class>().size(), 67U);
  EXPECT_EQ(all<DataType>().size(), 5U);
  EXPECT_EQ(all<Enum>().size(), 6U);
  EXPECT_EQ(all<EnumLiteral>().size(), 44U);
  EXPECT_EQ(all<Property>().size(), 208U);
  EXPECT_EQ(all<Operation>().size(), 1U);
  EXPECT_EQ(all<PrimitiveType>().size(), 6U);
  // Each composite property has its own create-into method on the host, so WalkTest.cpp expects 41
  // as well.
  EXPECT_EQ(countProperties(&Property::Impl::isComposite), 41);
  EXPECT_EQ(countProperties(&Property::Impl::isHobjHidden), 11);
  EXPECT_EQ(countProperties(&Property::Impl::refusesCrossModel), 7);
  EXPECT_EQ(countProperties(&Property::Impl::isTransient), 5);
  EXPECT_EQ(countProperties(&Property::Impl::isDerived), 4);
  // Slots count from 0, so 345 is the last one and 346 is the first that must be refused.
  EXPECT_THROW(Meta::getInstance()->slot(346), std::out_of_range);
}

TEST(Metamodel, KeepsItsSlotsAndIdentities) {
  // Names repeat, as `Value` in slots 6 and 85 or `MEMBER` in 126 and 151, so only the UUID tells
  // such elements apart. If an element is inserted, the slots after it move, while the UUIDs have
  // to stay the same.
  const std::tuple<std::size_t, std::u16string, std::string> cases[] = {
      {0, u"", "64b8f0ef-1e08-30f5-8933-00ea2afd1b89"},
      {5, u"BooleanParamData", "8a581109-9c3b-365c-b9c1-a9bbf67f2106"},
      {6, u"Value", "12340b3e-bb43-3d16-87d9-c4470d5a38a0"},
      {8, u"CompositeEntry", "765b6201-de7f-30a0-8058-9eb5a8bda067"},
      {12, u"getValue", "d307e720-05e0-3791-aec3-4b12264802ae"},
      {18, u"Enabled", "16252685-035e-3b4d-afb5-938746e2535f"},
      {37, u"Enabled", "99d14ab1-3570-33d6-86a1-1a73c99f71af"},
      {77, u"UserVisibleData", "a3408a2a-e83f-3348-a3a7-11ee35755fba"},
      {84, u"BooleanConstant", "26736315-fe55-3242-ba93-8b52ce21c4fe"},
      {85, u"Value", "99e89c8e-a39f-3580-afcb-86e2d13d4f23"},
      {124, u"ConditionType", "2664aa79-02f8-326a-870a-db1b09e7fe4b"},
      {126, u"MEMBER", "96eec887-e6c9-3e3e-85cc-724fc0115a6d"},
      {151, u"MEMBER", "209331a6-57a0-3c2c-ae9b-879ae2b20d3a"},
      {160, u"ANY", "1ac47814-5d09-36c9-97d4-c7c92bd802c7"},
      {165, u"CategoryState", "c333d251-1966-355c-9fa5-fc5345bbe9d3"},
      {168, u"Params", "df4b25d6-0b44-3b1c-aa2d-7bfbddb7fec3"},
      {171, u"Params", "3b361fe6-6f58-3ba6-89ed-580478f0bc29"},
      {195, u"Metadata", "4bbb56a1-b84e-3bce-a731-01a8df2fab4b"},
      {230, u"TagType", "668497ea-590f-3873-bf0f-fe02153f904b"},
      {231, u"GENERIC", "4ef69914-3d40-3c15-96b8-dce9f781f5f1"},
      {237, u"BaseDef", "0956c020-262b-362e-9c4b-2356db65fc6a"},
      {238, u"UnresolvedMessages", "6cad7230-20dc-3e1d-b0ef-959ec03dc6d3"},
      {249, u"ControllerDef", "6fb02345-796f-379d-9e54-f8941fcc307b"},
      {250, u"Id", "04344096-1d0f-351e-8fe0-370aa143dcda"},
      {272, u"Id", "7f663f71-a162-3968-b4ce-b127e30cf8d7"},
      {327, u"UserFacingStringEscape", "613c0b4a-cae5-3af1-a6eb-b89975482d41"},
      {328, u"ESCAPE_NONE", "555e4670-81e7-32c0-b5bf-218a9e932d89"},
      {332, u"ConfigEntry", "6f670607-063d-31d5-9608-651afab15bc3"},
      {335, u"ConfigProfile", "0e62d985-2452-3611-870a-7b9e6e812c0d"},
      {341, u"ConfigStore", "a924ee87-5278-37e3-8bc3-c6c3517bcb18"},
      // This one is not written in the description, but derived from the name.
      {333, u"Key", "ad3bec90-d1a9-3c56-9024-8780c315a65a"},
  };
  // Inside the loop `name` and `uuid` are the expected values and hide the functions of the same
  // names, so the UUID is converted by hand.
  for (const auto& [number, name, uuid] : cases) {
    const NamedElement element = Meta::getInstance()->slot(number);
    EXPECT_EQ(element->getName(), name) << number;
    EXPECT_EQ(toString(ModelElement(element.get()).getUuid()), uuid) << number;
  }
  // The form metamodel is checked by name only, at three slots.
  EXPECT_EQ(FormMeta::getInstance()->slot(32)->getName(), u"Sticky");
  EXPECT_EQ(FormMeta::getInstance()->slot(138)->getName(), u"StringValue");
  EXPECT_EQ(FormMeta::getInstance()->slot(141)->getName(), u"BooleanValue");
}

TEST(Metamodel, IsRegisteredWithItsImportsAndNames) {
  const Package root = Meta::at<Meta::kRoot>();
  const MetaRegistry& registry = *MetaRegistry::getInstance();
  const std::u16string uri = u"urn:vevidiri:/kd0/vevidiri_config_datamodel/W17a.001";
  EXPECT_EQ(registry.getRootPackage(uri), root);
  // The URI of a nested package is that of the root, a slash and the dotted name of the package.
  EXPECT_EQ(Meta::at<Meta::kExtPackage>()->getUri(), uri + u"/vevidiri.internal.ext");
  // `ElementsAre` also checks the order of the imports.
  EXPECT_THAT(root->getImportedPackageURIs(),
              testing::ElementsAre(u"urn:vevidiri:/kd0/vevidiri_utils_datamodel/W16a",
                                   u"urn:vevidiri:/kd0/vevidiri_form_datamodel/W16a"));
  for (const std::u16string& imported : root->getImportedPackageURIs()) {
    // An imported package has to be registered too, or links into it would lead nowhere.
    EXPECT_TRUE(registry.getRootPackage(imported));
  }
  // Looking a type up by its own qualified name must lead back to the same element, so no two
  // types may share one.
  for (const Type& type : all<Type>()) EXPECT_EQ(registry.getType(type->getQualifiedName()), type);
  // The lookup also takes names whose parts are joined by `::`.
  EXPECT_EQ(registry.getType(u"vevidiri::internal::config::runtime::TagType"),
            Meta::at<Meta::kTagType>());
}

TEST(Metamodel, LinksAcrossPackagesAndModels) {
  // These links leave the package: one superclass is the base class of all elements, the next
  // comes from the form metamodel.
  EXPECT_EQ(Meta::at<Meta::kDataObject>()->getSuperclass(), ModelElement::metaClass());
  EXPECT_EQ(Meta::at<Meta::kMetadata>()->getSuperclass(),
            FormMeta::at<FormMeta::kTransportableValue>());
  EXPECT_EQ(Meta::at<Meta::kProfileState_Profile>()->getType(), Meta::at<Meta::kConfigProfile>());
  // `Tagged` and `Tags` are the two ends of one link, so a change at one end shows at the other.
  EXPECT_EQ(Meta::at<Meta::kTagState_Tagged>()->getOpposite(),
            Meta::at<Meta::kControllableState_Tags>());
  // The entries of `Params` are found by their `Key`, a property declared in another class.
  EXPECT_EQ(Meta::at<Meta::kSchemaData_Params>()->getQualifiedBy(),
            Meta::at<Meta::kReferableDef_Key>());
}

TEST(Metamodel, NumbersPropertiesAlongTheInheritanceChain) {
  for (const Class& type : all<Class>()) {
    std::uint32_t index = 0;
    for (const Property& property : type->getAllProperties()) {
      // Indices start at 1, and a derived property has 0 without using up a number: a plain, a
      // derived and a plain property get 1, 0 and 2. A property has one index for all subclasses,
      // so inherited ones have to be counted first.
      EXPECT_EQ(property->getIndex(), property->isDerived() ? 0 : ++index) << type->getDottedName();
    }
  }
}

TEST(Metamodel, TellsTheThreeStatesOfADefaultApart) {
  EXPECT_FALSE(Meta::at<Meta::kStringBasedParamData_RegexDescription>()->isDefaultValueSet());
  EXPECT_TRUE(Meta::at<Meta::kEnumParamData_Value>()->isDefaultValueSet());
  EXPECT_FALSE(Meta::at<Meta::kEnumParamData_Value>()->getDefaultValue().has_value());
  // With "none" as the fallback, a default set to nothing would fail here, while the expected
  // empty text passes.
  EXPECT_EQ(Meta::at<Meta::kStringParamData_Value>()->getDefaultValue().value_or(u"none"), u"");
}

TEST(Metamodel, KeepsTheListedIdentitiesAndFacts) {
  std::vector<std::string> actual;
  // Runs over every slot in order, so the line at position n describes slot n.
  for (std::size_t number = 0; number < Meta::size(); ++number) {
    actual.push_back(describe(number, Meta::getInstance()->slot(number)));
  }
  const std::string differences = support::differencesFromListing(METAMODEL_LISTING, actual);
  // The message holds the differing lines, which shows what moved or changed without a debugger.
  EXPECT_TRUE(differences.empty()) << differences;
}

}  // namespace
}  // namespace kd::zero::meta
