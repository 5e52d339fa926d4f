/*
 * Runs one metamodel build as a transaction on the registry's model. The constructor first
 * destroys a stale root in a transaction of its own, then opens the main one, which stays open
 * until `finish` commits it. Without `finish`, the destructor withdraws registered code before the
 * members release the transaction, thaw and lock.
 */
#include "vevidiri/meta/generic/Build.h"

#include "kd/zero/ModelImpl.h"
#include "vevidiri/meta/generic/HandleTable.h"

namespace kd::zero::meta {

Build::Build(const AbstractMetaPackage& factory, std::span<SlotContent> slots, const RootRow& root)
    : m_factory(factory), m_slots(slots) {
  const Uuid uuid = parseUuid(root.uuid).value();
  removeStaleRoot(uuid);

  const Model& model = m_registry->getModel();
  m_transaction.emplace(model->beginTransaction(true));
  const Package package = Package::create(model, uuid);
  package->setUri(std::u16string(root.uri));
  package->getImportedPackageURIsMutable() = {root.imports.begin(), root.imports.end()};
  m_slots[0] = package;
}

Build::~Build() {
  if (!m_finished) withdrawCode(m_slots);
}

void Build::removeStaleRoot(const Uuid& uuid) {
  const Model& model = m_registry->getModel();
  const ModelElement stale = model->findElement(uuid, FindElementBehavior::IN_MEMORY_ONLY);
  if (!stale) return;
  Transaction transaction = model->beginTransaction(true);
  // The URI is read from the element itself, so this must precede `destroy`.
  m_factory.unregisterRootPackage(dynamic_cast<Package::Impl&>(*stale.get()).getUri());
  stale.destroy();
  transaction.commit();
}

void Build::finish() {
  m_transaction->commit();
  m_factory.registerRootPackage(std::get<Package>(m_slots[0]));
  // Set last: if the commit or the registration throws, the destructor still withdraws the code.
  m_finished = true;
}

}  // namespace kd::zero::meta
