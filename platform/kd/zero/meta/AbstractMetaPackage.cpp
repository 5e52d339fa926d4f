/*
 * Creates the elements that describe a metamodel, all of them in the model of the MetaRegistry.
 * The create functions set names and attributes but do not connect the elements with one another
 * or register anything. A package becomes known to the registry only through registerRootPackage,
 * and is withdrawn by its URI.
 */
#include "kd/zero/meta/AbstractMetaPackage.h"

namespace kd::zero::meta {
namespace {

template <class T>
T createNamed(std::u16string_view name, const Uuid& uuid) {
  const T element = T::create(MetaRegistry::getInstance()->getModel(), uuid);
  element->setName(std::u16string(name));
  return element;
}

// The text is parsed before anything is created, so a malformed UUID raises InvalidValue and
// leaves no half-made element in the model.
template <class T>
T createNamed(std::u16string_view name, std::string_view uuidText) {
  const std::optional<Uuid> uuid = parseUuid(uuidText);
  if (!uuid) reportException(kd0::messages::InvalidValue());
  return createNamed<T>(name, *uuid);
}

}  // namespace

// Takes no identifier and passes a default Uuid, which selects the overload that does not parse.
// The URI set here is what unregisterRootPackage later needs to find the package, if it was
// registered.
Package AbstractMetaPackage::createPackage(std::u16string_view name,
                                           std::u16string_view uri) const {
  const auto package = createNamed<Package>(name, Uuid{});
  package->setUri(std::u16string(uri));
  return package;
}

Class AbstractMetaPackage::createClass(std::u16string_view name, std::string_view dottedName,
                                       bool isAbstract, std::string_view uuid) const {
  const auto type = createNamed<Class>(name, uuid);
  type->setDottedName(std::string(dottedName));
  type->setIsAbstract(isAbstract);
  return type;
}

DataType AbstractMetaPackage::createDataType(std::u16string_view name, std::string_view dottedName,
                                             std::string_view uuid) const {
  const auto type = createNamed<DataType>(name, uuid);
  type->setDottedName(std::string(dottedName));
  return type;
}

// Unlike createClass and createDataType, this sets no dotted name. As long as that stays empty,
// hostNameOf uses the qualified name instead.
Enum AbstractMetaPackage::createEnum(std::u16string_view name, std::string_view uuid) const {
  return createNamed<Enum>(name, uuid);
}

EnumLiteral AbstractMetaPackage::createEnumLiteral(std::u16string_view name, std::int32_t value,
                                                   std::string_view uuid) const {
  const auto literal = createNamed<EnumLiteral>(name, uuid);
  literal->setValue(value);
  return literal;
}

Property AbstractMetaPackage::createProperty(std::u16string_view name, ValueFlags multiplicity,
                                             bool isComposite, std::string_view uuid) const {
  const auto property = createNamed<Property>(name, uuid);
  property->setMultiplicity(multiplicity);
  property->setIsComposite(isComposite);
  return property;
}

// The identifier arrives as a Uuid, not as text, so there is no parsing that could raise
// InvalidValue here.
Operation AbstractMetaPackage::createOperation(std::u16string_view name, const Uuid& uuid) const {
  return createNamed<Operation>(name, uuid);
}

// The index must not be negative, because the cast to an unsigned number would turn -1 into
// 4294967295.
void AbstractMetaPackage::setPropertyIndex(const Property& property, std::int32_t index) const {
  property->setIndex(static_cast<std::uint32_t>(index));
}

void AbstractMetaPackage::registerRootPackage(const Package& package) const {
  MetaRegistry::getInstance()->registerRootPackage(package);
}

void AbstractMetaPackage::unregisterRootPackage(std::u16string_view uri) const {
  MetaRegistry::getInstance()->unregisterRootPackage(uri);
}

}  // namespace kd::zero::meta
