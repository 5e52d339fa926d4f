/*
 * Converts between model values of one enumeration and host literals, with 32-bit numbers as the
 * step between. The single-value conversions go through the vector ones, so the type check and the
 * literal check each stand in one place. Text takes a detour through the host's conversion and
 * then follows the same path as literals.
 */
#include "vevidiri/bindings/generic/EnumValueMarshaler.h"

#include "kd/zero/hb/Literals.h"

namespace kd::zero::hb {

qxArray EnumValueMarshaler::fromValueVector(const std::vector<Value>& values) const {
  std::vector<std::int32_t> numbers;
  numbers.reserve(values.size());
  for (const Value& value : values) {
    if (value.getType() != getType()) value.raiseIncompatible();
    numbers.push_back(static_cast<std::int32_t>(value.getValue<long>()));
  }
  return toHostLiterals(hostClass(), numbers);
}

qxArray EnumValueMarshaler::toQxArrayTyped(const Value& value) const {
  // A none of another type does not count as empty; it goes on to fromValueVector, where the type
  // check raises.
  const bool empty = value.getKind() == ValueFlags::None && value.getType() == getType();
  return empty ? fromValueVector({}) : fromValueVector({value});
}

Value EnumValueMarshaler::fromQxArrayTyped(const qxArray& array) const {
  const std::vector<Value> values = toValueVector(array);
  if (values.size() > 1) refuse();
  return values.empty() ? Value::none(getType()) : values.front();
}

std::vector<Value> EnumValueMarshaler::toValueVector(const qxArray& array) const {
  // Empty text is not converted; it goes to fromHostLiterals as it is.
  const bool text = array.isText() && !qxIsEmpty(array);
  const auto numbers = fromHostLiterals(hostClass(), text ? literalsOfText(array) : array);
  if (!numbers) refuse();

  const auto enumeration = getType().as<meta::Enum>();
  std::vector<Value> values;
  for (const std::int32_t number : *numbers) {
    // The host class's constructor takes numbers that no literal has, so each number is looked up
    // in the model's enumeration before it becomes a value.
    if (!enumeration->getLiteralByValue(number)) refuse();
    values.push_back(Value::ofEnum(enumeration, number));
  }
  return values;
}

bool EnumValueMarshaler::isCorrectType(const qxArray* array) const {
  return ValueMarshaler::isCorrectType(array) || (array && array->isText());
}

qxArray EnumValueMarshaler::literalsOfText(const qxArray& text) const {
  // Finding the class initialises its package, which registers the conversion.
  if (!hobj::HCSClass::getClass(hostClass())) refuse();
  const auto converter =
      hobj::HCSTypeRepository::getConversion(hobj::internHostName(hobj::kAnyType), hostClass());
  if (!converter) refuse();
  return converter->convert(text);
}

}  // namespace kd::zero::hb
