/*
 * Implements copying, comparing and unpacking of boxed values. The members tell the forms of a
 * value apart by their state: a set m_functions means an own payload, reached through address();
 * without it, a set m_cell.pointer means a view of a collection, and then m_element is the owner
 * instead of a boxed element. Copying, equality and hashing must keep to that reading.
 */
#include "kd/zero/Value.h"

#include "kd/zero/AbstractOwnedCollection.h"

namespace kd::zero {

Value::Value(const ValueMeta& meta, AbstractOwnedCollection& collection) noexcept
    : m_meta(meta), m_cell{&collection}, m_element(collection.getOwner()) {}

Value::Value(const Value& other)
    : m_meta(other.m_meta),
      m_functions(other.m_functions),
      m_cell(other.m_cell),
      m_element(other.m_element) {
  // An inline payload came along with the cell. One on the heap needs its own copy, or two
  // destructors would delete the same pointer.
  if (m_functions && !m_functions->isInline) m_cell.pointer = m_functions->cloner(m_cell.pointer);
}

// The parameter is already a copy, so self-assignment works, and its destructor frees the old
// payload.
Value& Value::operator=(Value other) noexcept {
  std::swap(m_meta, other.m_meta);
  std::swap(m_functions, other.m_functions);
  std::swap(m_cell, other.m_cell);
  std::swap(m_element, other.m_element);
  return *this;
}

Value Value::of(const char16_t* text) { return of(std::u16string(text)); }

Value Value::withElement(const meta::Type& declaredType, const ModelElement& element) {
  // A dead element of an unrelated class keeps its own, so that it is never read as the other.
  const bool declared =
      !element.get() || (!element && element.getMetaClass()->conformsTo(declaredType));
  // A live element is typed by its own class, even if the declared type is a base of it.
  Value value({declared ? declaredType : meta::Type(element.getMetaClass()), ValueFlags::Single});
  value.m_element = element;
  return value;
}

const ModelElement& Value::getElement(const meta::Type& type) const {
  if (!holdsElementOf(m_meta, type)) raiseIncompatible();
  return m_element;
}

std::vector<Value> Value::extract() const {
  if (!m_functions || !m_functions->extractor) return {};
  return m_functions->extractor(*this);
}

bool Value::operator==(const Value& other) const {
  if (m_meta.kind != other.m_meta.kind || m_element != other.m_element) return false;
  // An element equals itself under whatever type it was boxed. A view must go on, because two
  // collections of one owner share m_element.
  if (m_element.get() && !getCollection()) return true;
  if (m_meta.type != other.m_meta.type || m_meta.reflective != other.m_meta.reflective)
    return false;
  if (m_functions && other.m_functions) return m_functions->comparator(address(), other.address());
  // A payload never equals its absence: an integer value without payload reads as 0 but differs
  // from a boxed 0.
  return !m_functions && !other.m_functions && getCollection() == other.getCollection();
}

std::size_t Value::hash() const {
  // Views of one owner's collections all share a hash; equality separates them.
  return m_functions ? m_functions->hasher(address()) : std::hash<ModelElement>()(m_element);
}

void Value::raiseIncompatible() const {
  const std::u16string name = m_meta.type.get() ? m_meta.type->getQualifiedName() : u"";
  reportException(kd0::messages::CannotCastIncompatibleTypes(name));
}

}  // namespace kd::zero
