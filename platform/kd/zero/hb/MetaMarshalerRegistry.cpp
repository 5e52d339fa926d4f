/*
 * Keeps a list of types with their marshalers, at most one entry for each type, and searches it
 * from the front under a lock. Lookups hand out shared pointers, so a marshaler stays usable after
 * its entry is replaced or removed.
 */
#include "kd/zero/hb/MetaMarshalerRegistry.h"

#include "kd/zero/hb/StandardMarshalers.h"

namespace kd::zero::hb {

MetaMarshalerRegistry* MetaMarshalerRegistry::getInstance() {
  static auto* const instance = new MetaMarshalerRegistry;
  return instance;
}

MetaMarshalerRegistry::MetaMarshalerRegistry() {
  for (const Marshaler& marshaler : makeStandardMarshalers()) add(marshaler->getType(), marshaler);
}

MetaMarshalerRegistry::Marshaler MetaMarshalerRegistry::getPropertyMarshaler(
    const meta::Type& type) const {
  const std::lock_guard lock(m_mutex);
  for (const Entry& entry : m_entries) {
    if (entry.type == type) return entry.marshaler;
  }
  reportException(kd0::messages::NoSuchType(type.get() ? type->getQualifiedName() : u""));
}

std::vector<meta::Type> MetaMarshalerRegistry::getTypes() const {
  const std::lock_guard lock(m_mutex);
  std::vector<meta::Type> types;
  for (const Entry& entry : m_entries) types.push_back(entry.type);
  return types;
}

// The arguments are checked first, so a refused call leaves the earlier entry in place. The lock
// is held over removal and insertion, so no other thread finds the type missing, and since remove
// locks again, the mutex must be recursive. A replaced type moves to the end: adding A again to A,
// B, C gives B, C, A.
void MetaMarshalerRegistry::add(const meta::Type& type, Marshaler marshaler) {
  if (!type || !marshaler) reportException(kd0::messages::InvalidValue());
  const std::lock_guard lock(m_mutex);
  remove(type);
  m_entries.push_back({type, std::move(marshaler)});
}

void MetaMarshalerRegistry::remove(const meta::Type& type) noexcept {
  const std::lock_guard lock(m_mutex);
  std::erase_if(m_entries, [&](const Entry& entry) { return entry.type == type; });
}

}  // namespace kd::zero::hb
