// The marshaler of each type. The registry is never destroyed, and is thread-safe.
#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "kd/zero/hb/ValueMarshaler.h"

namespace kd::zero::hb {

class FUNDIX_EXPORT MetaMarshalerRegistry {
 public:
  using Marshaler = std::shared_ptr<const ValueMarshaler>;

  /// It starts with the marshalers of the standard primitive types.
  static MetaMarshalerRegistry* getInstance();

  /// Raises `NoSuchType` if the type has none.
  Marshaler getPropertyMarshaler(const meta::Type& type) const;
  /// The types that have a marshaler, in the order of their registration.
  std::vector<meta::Type> getTypes() const;

  /// Replaces an earlier marshaler of the type.
  void add(const meta::Type& type, Marshaler marshaler);
  void remove(const meta::Type& type) noexcept;

 private:
  struct Entry {
    meta::Type type;
    Marshaler marshaler;
  };

  MetaMarshalerRegistry();

  mutable std::recursive_mutex m_mutex;
  std::vector<Entry> m_entries;
};

inline MetaMarshalerRegistry::Marshaler marshalerOf(const meta::Type& type) {
  return MetaMarshalerRegistry::getInstance()->getPropertyMarshaler(type);
}

}  // namespace kd::zero::hb
