/*
 * Moves a property's whole value between model and host through the marshaler of its type, chosen
 * once in the constructor. Reading treats single values and lists alike. Writing assigns a single
 * value to the property, but empties and refills the collection of a list.
 */
#include "vevidiri/bindings/generic/PrimitiveProperty.h"

namespace kd::zero::hb {

PrimitiveProperty::PrimitiveProperty(const ReflectedProperty& property)
    : PropertyImplBase(memberNameOf(property.meta()), property.attributeWord()),
      m_property(property),
      m_marshaler(marshalerOf(property.type())) {
  m_marshaler->initializeDependencies();
  // Only a many-valued string property is declared as a text list; others, a single string
  // included, use the marshaler's class name.
  const bool texts =
      property.meta()->isMany() && property.type() == meta::StandardTypes::stringMeta();
  m_hostType = hobj::HCSTypeRepository::getDataType(texts ? hobj::kTextListType
                                                          : m_marshaler->getHostClassName());
}

hobj::HCSValue PrimitiveProperty::getHostValue(hobj::HCSInterface& object) const {
  return m_marshaler->toQxArray(m_property.read(m_property.selfOf(object)));
}

void PrimitiveProperty::setHostValue(hobj::HCSInterface& object,
                                     const hobj::HCSValue& value) const {
  const ModelElement self = m_property.selfOf(object);
  if (!m_property.meta()->isMany()) {
    return m_property.write(self, m_marshaler->fromQxArrayTyped(value));
  }

  auto& list = m_property.collectionOf<AbstractPrimitiveCollection>(self);
  // A value that the marshaler refuses raises here, while the list still has its old entries.
  const std::vector<Value> entries = m_marshaler->toValueVector(value);
  AbstractOwnedCollection::Operation operation(list);
  list.clear();
  list.genericAddAll(entries);
  operation.commit();
}

}  // namespace kd::zero::hb
