// The process-wide owner of all serializers. It is never destroyed, and any thread may use it.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "kd/zero/meta/DatatypeSerializer.h"
#include "kd/zero/meta/PropertySerializer.h"

namespace kd::zero::meta {

/// Registering again replaces. A serializer is valid until it is replaced or unregistered.
class FUNDIX_EXPORT PropertySerializerRegistry {
 public:
  static PropertySerializerRegistry* getInstance();

  void registerDatatypeSerializer(const DataType& type,
                                  std::unique_ptr<DatatypeSerializer> serializer);
  /// `key` names the text form; the empty one is the default.
  void registerPropertySerializer(const Type& type, std::unique_ptr<PropertySerializer> serializer,
                                  std::string_view key);
  /// Destroys all serializers of the type, as a library must before its code is unloaded.
  void unregisterSerializers(const Type& type);

  /// Null if there is none, or if the type is dead.
  const DatatypeSerializer* getDatatypeSerializer(const Type& type) const;
  const PropertySerializer* getPropertySerializer(const Type& type,
                                                  std::string_view key = {}) const;

 private:
  struct Serializers {
    std::unique_ptr<DatatypeSerializer> datatype;
    std::map<std::string, std::unique_ptr<PropertySerializer>, std::less<>> byKey;
  };

  PropertySerializerRegistry() = default;

  const Serializers* find(const Type& type) const;

  mutable std::mutex m_mutex;
  std::unordered_map<Type, Serializers> m_types;
};

}  // namespace kd::zero::meta
