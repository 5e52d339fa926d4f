/*
 * Boxes a set of fields as a `Value`, and rebuilds the C++ value from it through the serializer of
 * its type.
 */
#include "kd/zero/ReflectiveDataType.h"

#include "kd/zero/meta/PropertySerializerRegistry.h"

namespace kd::zero {

template <>
struct PayloadHash<ReflectiveDataType> {
  /// A sum, because equal maps need not have the same order.
  std::size_t operator()(const ReflectiveDataType& value) const {
    // The keys are left out, so {a: 1, b: 2} and {a: 2, b: 1} collide; equality still tells them
    // apart.
    std::size_t sum = 0;
    for (const auto& field : value.fields) sum += field.second.hash();
    return sum;
  }
};

Value ReflectiveDataType::toValue() const {
  ValueMeta meta(type, ValueFlags::Single);
  meta.reflective = true;
  return Value::withPayload(meta, *this);
}

zqboost::optional<Value> ReflectiveDataType::toNonReflectiveDataTypeValue() const {
  const auto* const serializer =
      meta::PropertySerializerRegistry::getInstance()->getDatatypeSerializer(type);
  if (!serializer) return {};
  Value value = serializer->createDefaultValue();
  for (const auto& [field, content] : fields) {
    // Each result feeds the next call, so an empty map yields the default value.
    value = serializer->setPropertyValue(value, field, content);
  }
  return value;
}

}  // namespace kd::zero
