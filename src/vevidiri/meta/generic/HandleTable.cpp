/*
 * Clears factories and serializers for the non-primitive types among the slots.
 */
#include "vevidiri/meta/generic/HandleTable.h"

#include "kd/zero/meta/PropertySerializerRegistry.h"

namespace kd::zero::meta {

void withdrawCode(std::span<const SlotContent> slots) {
  for (const SlotContent& content : slots) {
    const auto type = elementIn(content).as<Type>();
    // Slots without a type are skipped, and so are primitives, which were looked up in the
    // registry rather than created.
    if (!type.get() || type->isPrimitive()) continue;
    MetaRegistry::getInstance()->registerType(type, nullptr, nullptr);
    PropertySerializerRegistry::getInstance()->unregisterSerializers(type);
  }
}

}  // namespace kd::zero::meta
