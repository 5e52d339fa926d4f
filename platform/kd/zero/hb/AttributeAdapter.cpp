/*
 * Converts one attribute value between its box and the host's array. The constructor fixes the
 * marshaler and the host type once, from the property's type and multiplicity. Reading then sends
 * enumerations through literalFromHost, which checks the number, and all else straight to the
 * marshaler.
 */
#include "kd/zero/hb/AttributeAdapter.h"

#include "kd/zero/hb/Literals.h"

namespace kd::zero::hb {

AttributeAdapter::AttributeAdapter(const meta::Property& attribute)
    : m_marshaler(marshalerOf(attribute->getType())),
      m_optional(attribute->getMultiplicity() == ValueFlags::Optional) {
  std::string name = m_marshaler->getHostClassName();
  const bool number =
      attribute->getType()->isPrimitive() && name != hobj::kTextType && name != hobj::kAnyType;
  // An optional number keeps the plain class name, since its empty array has a meaning of its own:
  // unset.
  if (number && !m_optional) name += hobj::kScalarSuffix;
  m_hostType = hobj::HCSTypeRepository::getDataType(name);
}

Value AttributeAdapter::fromHost(const qxArray& array) const {
  return m_marshaler->getType()->isEnum() ? literalFromHost(array)
                                          : m_marshaler->fromQxArrayTyped(array);
}

Value AttributeAdapter::literalFromHost(const qxArray& array) const {
  const auto type = m_marshaler->getType().as<meta::Enum>();
  const auto values = fromHostLiterals(m_hostType->name(), array);
  if (!values) reportException(kd0::messages::InvalidValue());
  if (values->empty() && m_optional) return Value::none(type);

  const std::int32_t value = values->empty() ? 0 : values->front();
  // Value::ofEnum takes any number, so the check belongs here. It also covers the 0 that stands
  // for an empty array: an enumeration without a literal 0 raises.
  if (!type->getLiteralByValue(value)) reportException(kd0::messages::InvalidValue());
  return Value::ofEnum(type, value);
}

}  // namespace kd::zero::hb
