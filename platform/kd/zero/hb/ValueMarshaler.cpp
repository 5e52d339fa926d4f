/*
 * Holds the shared part of all marshalers, which dispatches by the kind of a value or the size of
 * an array and leaves single values to the subclass. Outward, collections become a vector of
 * values, then one host array for each value, then one joined array. Inward, elements are
 * converted one at a time, and sequences and sets are refused unless a subclass overrides them.
 */
#include "kd/zero/hb/ValueMarshaler.h"

#include "hobj/Host.h"
#include "kd/zero/hb/HostObjects.h"

namespace kd::zero::hb {

qxArray createEmptyHostValue(hobj::HCSInternedBase typeName) {
  return typeName.text() == hobj::kTextType ? qxCreateString("") : omCreateHOBJEmpty(typeName);
}

ValueMarshaler::ValueMarshaler(const meta::Type& type, std::string_view hostClassName)
    : m_type(type),
      m_hostClass(hostClassName.empty() ? hostNameOf(type) : hobj::internHostName(hostClassName)) {}

qxArray ValueMarshaler::fromCollection(const AbstractPrimitiveCollection& collection) const {
  return fromValueVector(collection.getAllValues());
}

qxArray ValueMarshaler::fromValueVector(const std::vector<Value>& values) const {
  // Joining no arrays would give no hint of the class, so the empty case names it.
  if (values.empty()) return createEmptyHostValue(m_hostClass);
  std::vector<qxArray> objects;
  objects.reserve(values.size());
  for (const Value& value : values) objects.push_back(toQxArrayTyped(value));
  return omConcatenateObjects(objects);
}

qxArray ValueMarshaler::toQxArray(const Value& value) const {
  // Empty and single values go straight to the subclass, without the type check that follows for
  // values of several elements.
  if (value.getKind() <= ValueFlags::Single) return toQxArrayTyped(value);
  if (value.getType() != m_type) value.raiseIncompatible();
  if (!value.getCollection()) return fromValueVector(value.extract());
  return fromCollection(value.getValue<AbstractPrimitiveCollection&>());
}

Value ValueMarshaler::fromQxArray(const qxArray& array) const {
  // A character array is one text, however long: "hello" has five elements but is still a single
  // value.
  const bool several = hostArrayNumel(array) > 1 && array.classID() != qxClassID::Char;
  return several ? toSequenceValue(array) : fromQxArrayTyped(array);
}

std::vector<Value> ValueMarshaler::toValueVector(const qxArray& array) const {
  if (!qxIsEmpty(array) && array.classID() != qxClassID::Object) refuse();
  std::vector<Value> values;
  values.reserve(hostArrayNumel(array));
  for (std::size_t i = 0; i < hostArrayNumel(array); ++i) {
    values.push_back(fromQxArrayTyped(hobj::Host::objectAt(array, i)));
  }
  return values;
}

Value ValueMarshaler::toSequenceValue(const qxArray&) const { refuse(); }

Value ValueMarshaler::toSetValue(const qxArray&) const { refuse(); }

// An empty array counts as correct whatever its class, but a null pointer does not.
bool ValueMarshaler::isCorrectType(const qxArray* array) const {
  return array && (qxIsEmpty(*array) || qxIsClass(*array, m_hostClass.text()));
}

void ValueMarshaler::refuse() const {
  reportException(kd0::messages::CannotCastIncompatibleTypes(getHostClassName()));
}

}  // namespace kd::zero::hb
