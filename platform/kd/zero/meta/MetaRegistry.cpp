/*
 * Fills the model with the standard types and the root class, then answers lookups by name and by
 * URI. Both go through `findAlive`, which turns an unknown or dead entry into an empty handle. The
 * mutex is recursive, so a thread that holds it to change the model can still look up and
 * register.
 */
#include "kd/zero/meta/MetaRegistry.h"

#include "fundix/Text.h"

namespace kd::zero::meta {

MetaRegistry* MetaRegistry::getInstance() {
  // The initialisation of a local static is thread-safe, and happens on first use whatever the
  // order of the libraries' initialisers.
  static auto* const instance = new MetaRegistry;
  return instance;
}

MetaRegistry::MetaRegistry() {
  // Lasts to the end of the constructor, as the setters below raise on a frozen model.
  const Model::Thawer thawer = m_freezer.thaw();
  // In the order of `Standard`.
  for (const char16_t* name : {u"Boolean", u"String", u"Real", u"Integer", u"Integer64",
                               u"UInteger64", u"UnlimitedNatural", u"QxArray"}) {
    const PrimitiveType type = PrimitiveType::create(m_model, {});
    type->setName(name);
    m_types.emplace(name, type);
    // `getStandardType` uses the enumerator as the index, so `Integer`, which is 3, must be the
    // fourth name. A change here needs the same change in `Standard`.
    m_standardTypes.push_back(type);
  }
  m_rootClass = Class::create(m_model, {});
  m_rootClass->setName(u"ModelElement");
  m_rootClass->setDottedName("kd.zero.ModelElement");
  m_rootClass->setIsAbstract(true);
  registerTypeNames(m_rootClass, "kd::zero::ModelElement", m_rootClass->getDottedName(), "");
}

template <class T>
T MetaRegistry::findAlive(const ByName<T>& table, std::u16string_view name) const {
  const std::lock_guard lock(m_mutex);
  const auto found = table.find(name);
  return found != table.end() && found->second ? found->second : T();
}

Type MetaRegistry::getType(std::u16string_view name) const { return findAlive(m_types, name); }

PrimitiveType MetaRegistry::getPrimitiveType(std::u16string_view name) const {
  return getType(name).as<PrimitiveType>();
}

Package MetaRegistry::getRootPackage(std::u16string_view uri) const {
  return findAlive(m_rootPackages, uri);
}

void MetaRegistry::registerType(const Type& type, CollectionFactory collections,
                                BuilderFactory builders) {
  // Tests the pointer only, so a library can withdraw its factories from a type that is already
  // destroyed.
  if (!type.get()) reportException(kd0::messages::InvalidValue());
  const std::lock_guard lock(m_mutex);
  type->m_collectionFactory = collections;
  type->m_builderFactory = builders;
}

void MetaRegistry::registerTypeNames(const Type& type, std::string_view cppName,
                                     std::string_view dottedName, std::string_view alias) {
  if (!type) reportException(kd0::messages::InvalidValue());
  const std::lock_guard lock(m_mutex);
  for (const std::string_view name : {cppName, dottedName, alias}) {
    // Replaces an earlier entry, so a type built anew takes over its names from the dead one.
    if (!name.empty()) m_types.insert_or_assign(fz::i18n::utf8_to_ustring(name), type);
  }
}

void MetaRegistry::registerRootPackage(const Package& package) {
  if (!package) reportException(kd0::messages::InvalidValue());
  const std::lock_guard lock(m_mutex);
  // Filed under the URI the package has now, which is also the one that `unregisterRootPackage`
  // needs.
  m_rootPackages.insert_or_assign(package->getUri(), package);
}

void MetaRegistry::unregisterRootPackage(std::u16string_view uri) {
  const std::lock_guard lock(m_mutex);
  // An unknown URI is ignored.
  if (const auto found = m_rootPackages.find(uri); found != m_rootPackages.end()) {
    m_rootPackages.erase(found);
  }
}

PrimitiveType internal::getPrimitiveTypeFromMetaRegistry(std::u16string_view name) {
  return MetaRegistry::getInstance()->getPrimitiveType(name);
}

}  // namespace kd::zero::meta
