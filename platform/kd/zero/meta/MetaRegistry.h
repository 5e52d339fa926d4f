// The process-wide registry of metamodels. It is never destroyed, and works while other libraries
// run their static initialisers.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "kd/zero/meta/Elements.h"

namespace kd::zero::meta {

/// Lookups by name and registrations take the mutex. Registering again replaces, and lookups skip
/// what is dead.
class FUNDIX_EXPORT MetaRegistry {
 public:
  enum class Standard {
    Boolean,
    String,
    Real,
    Integer,
    Integer64,
    UInteger64,
    UnlimitedNatural,
    QxArray
  };

  static MetaRegistry* getInstance();

  /// Held by whoever thaws and changes the model.
  std::recursive_mutex& getMutex() const noexcept { return m_mutex; }
  const Model& getModel() const noexcept { return m_model; }
  Model::Freezer& getFreezer() noexcept { return m_freezer; }
  const Class& getRootClass() const noexcept { return m_rootClass; }
  const PrimitiveType& getStandardType(Standard type) const noexcept {
    return m_standardTypes[static_cast<std::size_t>(type)];
  }

  /// By any of its registered names; empty when there is none.
  Type getType(std::u16string_view name) const;
  PrimitiveType getPrimitiveType(std::u16string_view name) const;
  Package getRootPackage(std::u16string_view uri) const;

  /// Either factory may be null. A library withdraws its factories by registering null for both.
  void registerType(const Type& type, CollectionFactory collections, BuilderFactory builders);
  /// An empty name is skipped.
  void registerTypeNames(const Type& type, std::string_view cppName, std::string_view dottedName,
                         std::string_view alias);
  void registerRootPackage(const Package& package);
  void unregisterRootPackage(std::u16string_view uri);

 private:
  template <class T>
  using ByName = std::map<std::u16string, T, std::less<>>;

  MetaRegistry();

  template <class T>
  T findAlive(const ByName<T>& table, std::u16string_view name) const;

  mutable std::recursive_mutex m_mutex;
  Model m_model = Model::create();
  Model::Freezer m_freezer{m_model};
  Class m_rootClass;
  std::vector<PrimitiveType> m_standardTypes;
  ByName<Type> m_types;
  ByName<Package> m_rootPackages;
};

namespace internal {

FUNDIX_EXPORT PrimitiveType getPrimitiveTypeFromMetaRegistry(std::u16string_view name);

}  // namespace internal
}  // namespace kd::zero::meta
