/*
 * Files each serializer under its type in one map behind one mutex: a datatype serializer and,
 * beside it, property serializers told apart by key. Registering takes ownership, and a lookup
 * returns a bare pointer. The lock covers only the lookup itself, so callers must not use that
 * pointer past a replacement or an unregistration.
 */
#include "kd/zero/meta/PropertySerializerRegistry.h"

namespace kd::zero::meta {

PropertySerializerRegistry* PropertySerializerRegistry::getInstance() {
  static auto* const instance = new PropertySerializerRegistry;
  return instance;
}

void PropertySerializerRegistry::registerDatatypeSerializer(
    const DataType& type, std::unique_ptr<DatatypeSerializer> serializer) {
  if (!type) reportException(kd0::messages::InvalidValue());
  const std::lock_guard lock(m_mutex);
  // Creates the entry if the type is new; otherwise its property serializers stay as they are.
  m_types[type].datatype = std::move(serializer);
}

void PropertySerializerRegistry::registerPropertySerializer(
    const Type& type, std::unique_ptr<PropertySerializer> serializer, std::string_view key) {
  if (!type) reportException(kd0::messages::InvalidValue());
  const std::lock_guard lock(m_mutex);
  m_types[type].byKey.insert_or_assign(std::string(key), std::move(serializer));
}

void PropertySerializerRegistry::unregisterSerializers(const Type& type) {
  const std::lock_guard lock(m_mutex);
  m_types.erase(type);
}

const DatatypeSerializer* PropertySerializerRegistry::getDatatypeSerializer(
    const Type& type) const {
  const std::lock_guard lock(m_mutex);
  const Serializers* const serializers = find(type);
  return serializers ? serializers->datatype.get() : nullptr;
}

const PropertySerializer* PropertySerializerRegistry::getPropertySerializer(
    const Type& type, std::string_view key) const {
  const std::lock_guard lock(m_mutex);
  const Serializers* const serializers = find(type);
  if (!serializers) return nullptr;
  const auto found = serializers->byKey.find(key);
  return found == serializers->byKey.end() ? nullptr : found->second.get();
}

// The caller must already hold `m_mutex`. It is not recursive, so locking it here again would be
// an error.
auto PropertySerializerRegistry::find(const Type& type) const -> const Serializers* {
  const auto found = m_types.find(type);
  // A dead type yields null even while its entry is still in the map.
  return found == m_types.end() || !type ? nullptr : &found->second;
}

}  // namespace kd::zero::meta
