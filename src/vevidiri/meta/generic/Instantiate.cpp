// The creation loop.
#include "vevidiri/meta/generic/Build.h"

namespace kd::zero::meta {
namespace {

// Turns the rows of one package into elements, choosing a `create` overload by row type. It holds
// only references and a span, so it must not outlive the call, and its const methods can still
// write to the slots.
struct Creator {
  void create() const {
    slots[package.slot] = factory.createPackage(package.name, package.uri);
    for (const TypeRow& row : package.types) create(row);
    for (const LookupRow& row : package.lookups) lookUp(row);
    for (const EnumRow& row : package.enumerations) create(row);
  }

  // The alternative held by `row.slot` decides between class and data type; `std::get` throws if
  // it is neither.
  void create(const TypeRow& row) const {
    const std::string dottedName = dottedNameIn(package, row.name);
    if (const auto* const slot = std::get_if<ClassSlot>(&row.slot)) {
      const Class type = factory.createClass(row.name, dottedName, row.abstract, row.uuid);
      slots[*slot] = type;
      if (row.hidden) type->setIsHobjHidden(true);
    } else {
      slots[std::get<DataTypeSlot>(row.slot)] =
          factory.createDataType(row.name, dottedName, row.uuid);
    }
    for (const PropertyRow& property : row.properties) create(property);
    for (const OperationRow& operation : row.operations) create(operation);
  }

  // Flags are only ever switched on, so a false one in the row leaves whatever the factory set.
  void create(const PropertyRow& row) const {
    const Property property =
        factory.createProperty(row.name, row.multiplicity, row.containment, row.uuid);
    slots[row.slot] = property;
    if (row.hidden) property->setIsHobjHidden(true);
    if (row.derived) property->setIsDerived(true);
    if (row.ordered) property->setIsOrdered(true);
    if (row.unique) property->setIsUnique(true);
    if (row.transient) property->setIsTransient(true);
    if (row.sameModel) property->setRefusesCrossModel(true);
    // There are three cases: no value leaves the default untouched, a value holding nothing sets
    // an empty optional, and a text sets that text.
    if (row.defaultValue) {
      using Text = zqboost::optional<std::u16string>;
      property->setDefaultValue(*row.defaultValue ? Text(*row.defaultValue) : Text());
    }
    // Index 0 means none: a row with 3 passes 3 on, a row with 0 makes no call.
    if (row.index != 0) factory.setPropertyIndex(property, row.index);
  }

  void create(const OperationRow& row) const {
    const Operation operation = factory.createOperation(row.name, parseUuid(row.uuid).value());
    slots[row.slot] = operation;
    // Rows carry no such flags, so every operation gets the same four.
    operation->setIsAbstract(false);
    operation->setIsStatic(false);
    operation->setIsPublic(true);
    operation->setIsEvent(false);
  }

  void create(const EnumRow& row) const {
    slots[row.slot] = factory.createEnum(row.name, row.uuid);
    // Each literal has a slot of its own, apart from its enum's.
    for (const LiteralRow& literal : row.literals) {
      slots[literal.slot] = factory.createEnumLiteral(literal.name, literal.value, literal.uuid);
    }
  }

  void lookUp(const LookupRow& row) const {
    const PrimitiveType type = registry.getPrimitiveType(row.primitiveType);
    // Raised before the slot is written, so a failed lookup never stores an empty handle.
    if (!type) reportException(kd0::messages::NoSuchType(std::u16string(row.primitiveType)));
    slots[row.slot] = type;
  }

  const PackageRow& package;
  const AbstractMetaPackage& factory;
  std::span<SlotContent> slots;
  MetaRegistry& registry;
};

}  // namespace

void instantiatePackage(const PackageRow& package, const AbstractMetaPackage& factory,
                        std::span<SlotContent> slots, MetaRegistry& registry) {
  // The mutex is recursive, so a thread that already holds it through a `Build` can enter. The
  // thaw comes after the lock and ends before it.
  const std::lock_guard lock(registry.getMutex());
  const Model::Thawer thawer = registry.getFreezer().thaw();
  Creator{package, factory, slots, registry}.create();
}

}  // namespace kd::zero::meta
