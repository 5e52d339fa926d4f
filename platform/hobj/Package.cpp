/*
 * Keeps the packages below the root in one process-wide list and the classes in a list of their
 * package, both searched by interned dotted name. A withdrawn entry stays listed without its
 * description, and lookups treat it as absent, so pointers handed out earlier remain good. Looking
 * up a class first initialises its package, which may add classes in turn; the recursive
 * SystemLock lets that happen on the same thread.
 */
#include "hobj/Package.h"

#include <algorithm>
#include <string>

#include "hobj/BuiltinPackage.h"
#include "hobj/Class.h"
#include "hobj/SystemLock.h"

namespace hobj {
namespace {

template <class Named>
auto findNamed(const std::vector<Named*>& candidates, HCSInternedBase name) {
  return std::find_if(candidates.begin(), candidates.end(),
                      [name](const Named* each) { return each->getInternedName() == name; });
}

}  // namespace

std::vector<HCSPackage*>& HCSPackage::all() {
  static auto& packages = *new std::vector<HCSPackage*>;
  return packages;
}

HCSPackage& HCSPackage::root() {
  static HCSPackage& root = *new HCSPackage({});
  // Tested on each call and not just once, so a root without a description gets one again.
  if (!root.m_info) root.m_info = makeBuiltinPackage();
  return root;
}

HCSPackage* HCSPackage::getPackage(HCSInternedBase dottedName) {
  const SystemLock lock;
  if (!dottedName) return &root();
  const auto found = findNamed(all(), dottedName);
  return found != all().end() && (*found)->m_info ? *found : nullptr;
}

std::vector<HCSPackage*> HCSPackage::getPackages() {
  const SystemLock lock;
  std::vector<HCSPackage*> packages = all();
  std::erase_if(packages, [](const HCSPackage* package) { return !package->m_info; });
  return packages;
}

void HCSPackage::addPackage(std::unique_ptr<HCSPackageInfo> info) {
  getPackage({})->addSubPackage(std::move(info));
}

std::shared_ptr<const HCSPackageInfo> HCSPackage::getInfo() const {
  const SystemLock lock;
  return m_info;
}

void HCSPackage::addSubPackage(std::unique_ptr<HCSPackageInfo> info) {
  const HCSInternedBase name = qualify(info->getName());
  const SystemLock lock;
  all().reserve(all().size() + 1);  // So that listing a new package cannot fail and lose it.
  const auto found = findNamed(all(), name);
  HCSPackage* package = found == all().end() ? new HCSPackage(name) : *found;
  // Taking a known package out and listing it again at the end keeps getPackages in the order of
  // last addition.
  std::erase(all(), package);
  all().push_back(package);
  package->m_info = std::move(info);
  package->m_initialized = false;
}

void HCSPackage::addClass(std::unique_ptr<HCSClassInfo> info) {
  const HCSInternedBase name = qualify(info->getName());
  const SystemLock lock;
  m_classes.reserve(m_classes.size() + 1);  // So that listing a new class cannot fail and lose it.
  const auto found = findNamed(m_classes, name);
  // A known class keeps its HCSClass and its place in the list; just the description changes.
  HCSClass* added = found == m_classes.end() ? m_classes.emplace_back(new HCSClass(name)) : *found;
  added->describe(std::move(info));
}

std::vector<HCSClass*> HCSPackage::getClasses() {
  const SystemLock lock;
  // Has to precede the copy, because initialising may add classes to m_classes.
  initialize();
  std::vector<HCSClass*> classes = m_classes;
  std::erase_if(classes, [](const HCSClass* each) { return !each->m_info; });
  return classes;
}

HCSClass* HCSPackage::findClass(HCSInternedBase dottedName) {
  const SystemLock lock;
  initialize();
  const auto found = findNamed(m_classes, dottedName);
  return found != m_classes.end() && (*found)->m_info ? *found : nullptr;
}

void HCSPackage::withdraw() noexcept {
  const SystemLock lock;
  // The HCSClass objects themselves stay, so that addClass can describe them again under the same
  // address.
  for (HCSClass* each : m_classes) each->describe(nullptr);
  m_info.reset();
}

HCSInternedBase HCSPackage::qualify(std::string_view name) const {
  // "Part" in package "korva" becomes "korva.Part", while the root's null name adds no prefix. The
  // temporary string lives until internHostName returns, by which time the pool has its own copy.
  return internHostName(m_name ? std::string(m_name.text()).append(".").append(name) : name);
}

void HCSPackage::initialize() {
  // The copy keeps the description alive, should it replace itself.
  if (const auto info = m_info) onFirstNeed(m_initialized, [&] { info->initializePackage(this); });
}

}  // namespace hobj
