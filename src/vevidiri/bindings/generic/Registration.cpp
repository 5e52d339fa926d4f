/*
 * Each marshaler's type is recorded as it is registered, so destruction can unregister the same
 * types.
 */
#include "vevidiri/bindings/generic/Registration.h"

namespace kd::zero::hb {

MarshalerRegistrar::~MarshalerRegistrar() {
  for (const meta::Type& type : m_types) {
    EmptyParentPackage::Registrar::unregisterTypeMarshaler(type);
  }
}

void MarshalerRegistrar::add(std::unique_ptr<ValueMarshaler> marshaler) {
  // Read before the move below empties `marshaler`.
  const meta::Type type = m_types.emplace_back(marshaler->getType());
  EmptyParentPackage::Registrar::registerTypeMarshaler(type, std::move(marshaler));
}

}  // namespace kd::zero::hb
