// Builds a metamodel in the registry from its tables. All packages are created before any is
// woven, so a link may point to any slot.
#pragma once

#include <mutex>
#include <optional>
#include <span>

#include "kd/zero/meta/AbstractMetaPackage.h"
#include "vevidiri/meta/generic/Rows.h"

namespace kd::zero::meta {

/// While it exists, the registry is locked, thawed and in a transaction. Unless it is finished,
/// nothing that was built stays.
class FUNDIX_EXPORT Build {
 public:
  /// Destroys what an earlier load left under the root's UUID, and creates the root in slot 0.
  /// Metamodels that this one imports must be built first: one that another thread is building
  /// waits for the registry, so waiting for it under the lock would never end.
  Build(const AbstractMetaPackage& factory, std::span<SlotContent> slots, const RootRow& root);
  ~Build();

  MetaRegistry* registry() const noexcept { return m_registry; }
  PropertySerializerRegistry* serializers() const noexcept { return m_serializers; }

  /// Commits and registers the root package.
  void finish();

 private:
  void removeStaleRoot(const Uuid& uuid);

  const AbstractMetaPackage& m_factory;
  std::span<SlotContent> m_slots;
  MetaRegistry* m_registry = MetaRegistry::getInstance();
  PropertySerializerRegistry* m_serializers = PropertySerializerRegistry::getInstance();
  std::lock_guard<std::recursive_mutex> m_lock{m_registry->getMutex()};
  Model::Thawer m_thawer = m_registry->getFreezer().thaw();
  std::optional<Transaction> m_transaction;
  bool m_finished = false;
};

/// Creates a package's elements in their slots, unlinked. Raises `NoSuchType` for a lookup that
/// finds nothing.
FUNDIX_EXPORT void instantiatePackage(const PackageRow& package, const AbstractMetaPackage& factory,
                                      std::span<SlotContent> slots, MetaRegistry& registry);

/// Links a package's elements and registers its types, inside a `Build`. Raises `NoSuchType` for a
/// type or superclass that is not registered.
FUNDIX_EXPORT void weavePackage(const PackageRow& package, std::span<const SlotContent> slots,
                                MetaRegistry& registry, PropertySerializerRegistry& serializers);

}  // namespace kd::zero::meta
