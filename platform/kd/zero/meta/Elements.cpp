/*
 * Creates, links and queries the elements of the metamodel. `keep` pins and enrols a new element,
 * and `setOwner` then places it in the tree, keeping the child's owner and the owner's list in
 * step. Lookups filter that list by handle type, and those of structured types go on along the
 * supertype chain. Setters record an undo inside a transaction, so a change of several steps is
 * rolled back as one.
 */
#include "kd/zero/meta/Elements.h"

#include <algorithm>
#include <mutex>

#include "fundix/Text.h"
#include "kd/zero/Builder.h"

namespace kd::zero::meta {
namespace {

/// Keeps a meta element reachable after it has left its model, as handles to it may remain.
void keepForever(NamedElementImpl* element) {
  static std::mutex mutex;
  // Never deleted, so the elements stay reachable while static objects are destroyed at exit.
  static auto* const kept = new std::vector<NamedElementImpl*>;
  const std::lock_guard lock(mutex);
  kept->push_back(element);
}

}  // namespace

void internal::raiseEmptyHandle() { reportException(kd0::messages::InvalidValue()); }

NamedElementImpl* NamedElementImpl::keep(NamedElementImpl* constructed) {
  const ModelElement guard(constructed);
  constructed->removeRef();
  Transaction transaction = constructed->beginStep();
  // Listed before it is pinned: if `push_back` throws, no pin has been taken yet.
  keepForever(constructed);
  constructed->pin();
  enrol(constructed)->notifyCreated();
  transaction.commit();
  return constructed;
}

void NamedElementImpl::doDestroy(bool first, bool second) {
  // `m_owned` is not changed here, so a destroyed element still lists what it owned.
  for (const NamedElement& element : m_owned) element->destroyRecursively(first, false, second);
}

std::u16string NamedElementImpl::getQualifiedName() const {
  // Tests the pointer, not liveness, so a destroyed owner still lends its name. The call is
  // virtual: a property `size` in a type with the dotted name `a.B` yields `a.B.size`.
  const std::u16string prefix = m_owner.get() ? m_owner->getQualifiedName() : std::u16string();
  return prefix.empty() ? m_name : prefix + u'.' + m_name;
}

void NamedElementImpl::setOwner(NamedElement owner) {
  // Walking up from the new owner must not meet this element, or recursive walks over owners would
  // not end. An empty owner skips the loop and just detaches.
  for (NamedElement above = owner; above.get(); above = above->m_owner) {
    if (above.get() == this) reportException(kd0::messages::InvalidValue());
  }
  Transaction transaction = beginStep();
  if (m_owner) {
    // Edits a copy and assigns it, so that a rollback brings back the old list with the element in
    // its old place.
    std::vector<NamedElement> others = m_owner->m_owned;
    std::erase(others, NamedElement(this));
    m_owner->change(m_owner->m_owned, std::move(others));
  }
  if (owner) {
    Undo undo = owner->prepareUndo();
    owner->m_owned.emplace_back(this);
    // Undoing with `pop_back` avoids a copy of the list, but is right only while the new element
    // is last, so later changes to the list must be undone first.
    undo.record(owner->m_owned, [](std::vector<NamedElement>& list) noexcept { list.pop_back(); });
  }
  change(m_owner, owner);
  transaction.commit();
}

std::vector<std::u16string>& PackageImpl::getImportedPackageURIsMutable() {
  // Assigning the list to itself records its present contents for the undo, so this must come
  // before the reference is handed out.
  change(m_imports, m_imports);
  return m_imports;
}

std::vector<Type> PackageImpl::getTypes() const { return owned<Type>(); }

std::u16string TypeImpl::getQualifiedName() const {
  if (m_dottedName.empty()) return NamedElementImpl::getQualifiedName();
  return fz::i18n::utf8_to_ustring(m_dottedName);
}

std::vector<EnumLiteral> EnumImpl::getLiterals() const { return owned<EnumLiteral>(); }

EnumLiteral EnumImpl::getLiteralByName(std::u16string_view name) const {
  return ownedByName<EnumLiteral>(name);
}

EnumLiteral EnumImpl::getLiteralByPublicId(std::u16string_view publicId) const {
  return findOwned<EnumLiteral>(
      [&](EnumLiteral literal) { return literal->getPublicId() == publicId; });
}

EnumLiteral EnumImpl::getLiteralByValue(std::int64_t value) const {
  // Compares in 64 bits, so 4294967297 matches no literal instead of being cut down to 1.
  return findOwned<EnumLiteral>([&](EnumLiteral literal) { return literal->getValue() == value; });
}

std::vector<Property> StructuredTypeImpl::getOwnProperties() const { return owned<Property>(); }

std::vector<Property> StructuredTypeImpl::getAllProperties() const {
  std::vector<Property> all;
  // Recursion puts the topmost supertype first: for C deriving from B deriving from A, the order
  // is A, B, C.
  if (const auto supertype = m_supertype.as<StructuredType>()) all = supertype->getAllProperties();
  std::ranges::copy(getOwnProperties(), std::back_inserter(all));
  return all;
}

Property StructuredTypeImpl::getProperty(std::u16string_view name) const {
  // An own property hides an inherited one of the same name.
  if (const auto own = ownedByName<Property>(name)) return own;
  const auto supertype = m_supertype.as<StructuredType>();
  return supertype ? supertype->getProperty(name) : Property();
}

bool StructuredTypeImpl::hasProperty(const Property& property) const noexcept {
  // A property without an owner gives an empty type, to which nothing conforms, so the answer is
  // false.
  return property && conformsTo(property->getOwningType());
}

void StructuredTypeImpl::raiseNoSuchProperty(const Property& property) const {
  const std::u16string name = property.get() ? property->getName() : std::u16string();
  reportException(kd0::messages::NoSuchProperty(name, getQualifiedName()));
}

std::vector<Operation> StructuredTypeImpl::getOwnOperations() const { return owned<Operation>(); }

void ClassImpl::setSuperclass(const Class& superclass) {
  // If B derives from A, making B the superclass of A is refused because B conforms to A. A class
  // is refused as its own superclass likewise. An empty handle clears the superclass.
  if (superclass && superclass->conformsTo(Type(this))) {
    reportException(kd0::messages::InvalidValue());
  }
  change(m_supertype, superclass);
}

std::unique_ptr<ModelElement::Builder> ClassImpl::instantiateBuilder(const Model& model) const {
  // Read once into a local, as another thread may withdraw the factory between the test and the
  // call.
  const BuilderFactory factory = getBuilderFactory();
  if (!factory || !isAlive()) reportException(kd0::messages::InvalidValue());
  return factory(model);
}

void PropertyImpl::setMultiplicity(ValueFlags multiplicity) {
  Transaction transaction = beginStep();
  change(m_multiplicity, multiplicity);
  // Optional gives 0 to 1, Single 1 to 1, and Sequence, Set and Map 0 to unbounded.
  setLower(multiplicity == ValueFlags::Single ? 1 : 0);
  setUpper(multiplicity > ValueFlags::Single ? kUnbounded : 1);
  transaction.commit();
}

void PropertyImpl::setDefaultValue(zqboost::optional<std::u16string> text) {
  Transaction transaction = beginStep();
  change(m_default, std::move(text));
  change(m_defaultValueSet, true);
  transaction.commit();
}

}  // namespace kd::zero::meta
