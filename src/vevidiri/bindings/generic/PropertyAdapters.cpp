/*
 * Builds host properties out of closures that each hold their own copy of the ReflectedProperty.
 * On every access the closure finds the model element behind the host object with selfOf, then
 * converts between its value and a host array. The adapters differ in how they convert and whether
 * they allow writing; adapt adds the name, attributes and host type.
 */
#include "vevidiri/bindings/generic/PropertyAdapters.h"

#include "kd/zero/hb/AttributeAdapter.h"
#include "kd/zero/hb/CollectionObjects.h"

namespace kd::zero::hb {
namespace {

using hobj::HCSInterface;
using hobj::factory::impl::ReadFunction;
using hobj::factory::impl::WriteFunction;

HostProperty adapt(const ReflectedProperty& property, std::string_view hostType, ReadFunction read,
                   WriteFunction write = {}) {
  return hobj::factory::impl::adaptProperty(memberNameOf(property.meta()), property.attributeWord(),
                                            hostType, std::move(read), std::move(write));
}

}  // namespace

HostProperty adaptAttribute(const ReflectedProperty& property) {
  // Built once for the property and copied into both closures, so that no access has to make it
  // again.
  const AttributeAdapter adapter(property.meta());
  const auto read = [property, adapter](HCSInterface& object) {
    return adapter.toHost(property.read(property.selfOf(object)));
  };
  const auto write = [property, adapter](HCSInterface& object, const qxArray& value) {
    const ModelElement self = property.selfOf(object);
    property.write(self, adapter.fromHost(value));
  };
  return adapt(property, adapter.hostType()->name().text(), read, write);
}

HostProperty adaptElement(const ReflectedProperty& property) {
  const auto read = [property](HCSInterface& object) {
    return announceElement(property.read(property.selfOf(object)).element(), property.type());
  };
  const auto write = [property](HCSInterface& object, const qxArray& value) {
    const ModelElement self = property.selfOf(object);
    // requireElement runs before write, so a value it refuses leaves the property as it was.
    property.write(self,
                   Value::withElement(property.type(), requireElement(value, property.type())));
  };
  return adapt(property, hostNameOf(property.type()).text(), read, write);
}

HostProperty adaptElementList(const ReflectedProperty& property) {
  const auto read = [property](HCSInterface& object) {
    return announceContents(property.elementsOf(property.selfOf(object)));
  };
  const auto write = [property](HCSInterface& object, const qxArray& value) {
    ReferenceCollection& list = property.elementsOf(property.selfOf(object));
    // Converted before the operation begins, so a refused element raises while the list is still
    // unchanged.
    const std::vector<ModelElement> elements = requireElements(value, property.type());
    AbstractOwnedCollection::Operation operation(list);
    list.getGenericInterface()->genericClear();
    for (const ModelElement& element : elements) list.genericAdd(element);
    operation.commit();
  };
  return adapt(property, hostNameOf(property.type()).text(), read, write);
}

// No write function is passed on either branch, which makes the property read-only. Elements of
// model classes are reached through a ReferenceCollection, other types through an
// AbstractPrimitiveCollection, and each kind has its own host class.
HostProperty adaptCollection(const ReflectedProperty& property) {
  if (property.type()->isClass()) {
    return adapt(property, kSetClass, [property](HCSInterface& object) {
      return announceCollection(property.elementsOf(property.selfOf(object)));
    });
  }
  return adapt(property, kPrimitiveSetClass, [property](HCSInterface& object) {
    return announceCollection(
        property.collectionOf<AbstractPrimitiveCollection>(property.selfOf(object)));
  });
}

}  // namespace kd::zero::hb
