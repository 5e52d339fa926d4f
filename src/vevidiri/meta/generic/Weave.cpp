// The wiring loop.
#include <boost/algorithm/string/replace.hpp>

#include "vevidiri/meta/generic/Build.h"

namespace kd::zero::meta {
namespace {

// Links the elements of one package, whose handles already sit in the slot table, to their
// parents, owners, superclasses and types. Classes and data types come first, then enumerations,
// and each is entered in the registry once its own links are set. References by slot may point to
// types not yet woven, but references by name are looked up in the registry.
struct Weaver {
  void weave() const {
    at(package.slot)->setParentPackage(at(package.parent));
    for (const TypeRow& row : package.types) {
      // The slot's static type picks the overload: a ClassSlot makes `at` return a Class, a
      // DataTypeSlot a DataType.
      std::visit([&](auto slot) { weave(row, at(slot)); }, row.slot);
    }
    for (const EnumRow& row : package.enumerations) weave(row);
  }

  void weave(const TypeRow& row, const Class& type) const {
    type->setOwningPackage(at(package.slot));
    const bool extends = !std::holds_alternative<std::monostate>(row.superclass);
    // An absent superclass must not reach `find`, which would throw on it, so such a class extends
    // ModelElement.
    type->setSuperclass(extends ? find<Class>(row.superclass) : ModelElement::metaClass());
    weaveMembers(row, type);
    enrol(type, row.collectionFactory, row.builderFactory);
  }

  void weave(const TypeRow& row, const DataType& type) const {
    type->setOwningPackage(at(package.slot));
    weaveMembers(row, type);
    enrol(type, row.collectionFactory, nullptr);
    // Called without a null check, so each data type row must set `makeSerializer`, which defaults
    // to null.
    serializers.registerDatatypeSerializer(type, row.makeSerializer());
  }

  void weave(const EnumRow& row) const {
    const Enum type = at(row.slot);
    type->setOwningPackage(at(package.slot));
    type->setUnderlyingType(StandardTypes::integerMeta());
    for (const LiteralRow& literal : row.literals) at(literal.slot)->setParentEnum(type);
    enrol(type, row.collectionFactory, nullptr);
    row.registerSerializers(serializers, type);
  }

  void weaveMembers(const TypeRow& ownerRow, const StructuredType& owner) const {
    for (const PropertyRow& row : ownerRow.properties) {
      const Property property = at(row.slot);
      property->setOwningType(owner);
      property->setType(find<Type>(row.type));
      if (row.opposite) property->setOpposite(at(*row.opposite));
      if (row.key) property->setQualifiedBy(at(*row.key));
      property->setIsQualificationUnique(true);
    }
    for (const OperationRow& row : ownerRow.operations) {
      const Operation operation = at(row.slot);
      operation->setOwningType(owner);
      operation->setType(find<Type>(row.type));
      operation->setLower(1);
      operation->setUpper(1);
    }
  }

  void enrol(const Type& type, CollectionFactory collections, BuilderFactory builders) const {
    const std::string dottedName = dottedNameIn(package, type->getName());
    registry.registerType(type, collections, builders);
    // For example, package `a.b` and type `C` give `a.b.C`, registered along with `a::b::C`.
    registry.registerTypeNames(type, zqboost::replace_all_copy(dottedName, ".", "::"), dottedName,
                               "");
  }

  template <class TypedSlot>
  HandleIn<TypedSlot> at(TypedSlot slot) const {
    // Throws std::bad_variant_access if the slot is unfilled or holds another kind of handle.
    return std::get<HandleIn<TypedSlot>>(slots[slot]);
  }

  template <class Wanted>
  Wanted find(const TypeReference& reference) const {
    if (const Slot* const slot = std::get_if<Slot>(&reference)) {
      // An untyped Slot doesn't tell the handle's kind, so the element is fetched as a
      // NamedElement and then converted.
      return elementIn(slots[*slot]).as<Wanted>();
    }
    const auto name = std::get<std::u16string_view>(reference);
    const auto type = registry.getType(name).as<Wanted>();
    if (!type) reportException(kd0::messages::NoSuchType(std::u16string(name)));
    return type;
  }

  const PackageRow& package;
  std::span<const SlotContent> slots;
  MetaRegistry& registry;
  PropertySerializerRegistry& serializers;
};

}  // namespace

void weavePackage(const PackageRow& package, std::span<const SlotContent> slots,
                  MetaRegistry& registry, PropertySerializerRegistry& serializers) {
  Weaver{package, slots, registry, serializers}.weave();
}

}  // namespace kd::zero::meta
