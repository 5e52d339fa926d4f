/*
 * Finds classes by dotted name and answers questions about their members, which the description
 * defines on first need. Lookups go through `define`, then search the class itself and, for
 * properties and methods, its superclasses. Public operations hold `SystemLock` and call one
 * another, so the lock must allow nesting.
 */
#include "hobj/Class.h"

#include "hobj/Errors.h"
#include "hobj/Package.h"
#include "hobj/SystemLock.h"
#include "qx/Array.h"

namespace hobj {

using namespace component_KORVA::catalog_class;

// For "a.b.C" the package is "a.b"; a name without a dot belongs to the package with the empty
// path.
HCSClass* HCSClass::getClass(HCSInternedBase dottedName) {
  const std::size_t dot = dottedName.text().rfind('.');
  const std::string_view path = dottedName.text().substr(0, dot == std::string::npos ? 0 : dot);
  HCSPackage* package = HCSPackage::getPackage(internHostName(path));
  return package ? package->findClass(dottedName) : nullptr;
}

HCSClass& HCSClass::requireClass(HCSInternedBase dottedName) {
  HCSClass* found = getClass(dottedName);
  if (!found) qxErrMsgId(key_UnknownClass(dottedName.text()));
  return *found;
}

std::string_view HCSClass::getClassName() const noexcept {
  // Without a dot, `npos + 1` wraps to 0 and the whole name is returned.
  return m_name.text().substr(m_name.text().rfind('.') + 1);
}

std::shared_ptr<const HCSClassInfo> HCSClass::getInfo() const {
  const SystemLock lock;
  if (!m_info) requireClass(m_name);
  return m_info;
}

void HCSClass::setSuperclass(HCSInternedBase dottedName) {
  const SystemLock lock;
  m_superclassName = dottedName;
}

void HCSClass::addProperty(std::unique_ptr<HCSPropInfo> property) {
  const SystemLock lock;
  m_members.push_back({property->getName(), Property(std::move(property))});
}

void HCSClass::addMethod(std::unique_ptr<HCSMethodInfo> method) {
  const SystemLock lock;
  m_members.push_back({method->getName(), Method(std::move(method))});
}

void HCSClass::declareMethod(HCSInternedBase name) {
  const SystemLock lock;
  m_members.push_back({std::string(name.text()), Method()});
}

void HCSClass::addEnumValue(std::unique_ptr<HCSEnumInfo> literal) {
  const SystemLock lock;
  m_members.push_back({literal->getName(), Literal(std::move(literal))});
}

HCSClass* HCSClass::getSuperclass() {
  const SystemLock lock;
  define();
  HCSClass* superclass = m_superclass;
  // The link outlives a change of description, so it counts only while it still has the name that
  // the current definition gave.
  if (superclass && superclass->m_name == m_superclassName) return superclass;

  superclass = m_superclassName ? &requireClass(m_superclassName) : nullptr;
  // Checked before the link is stored, so the stored links never form a ring and the loop in `isA`
  // ends.
  if (superclass && superclass->isA(m_name)) qxErrMsgId(key_CircularInheritance(m_name.text()));
  return m_superclass = superclass;
}

std::vector<HCSClass::Member> HCSClass::getMembers() {
  const SystemLock lock;
  define();
  return m_members;
}

// `Info` selects the kind, so a property and a method may share a name. The pointer leads into
// `m_members`: callers copy what it points to before they release the lock.
template <class Info>
const Info* HCSClass::findOwn(std::string_view name) {
  if (!m_defined) define();
  for (const Member& member : m_members) {
    const Info* info = std::get_if<Info>(&member.info);
    if (info && member.name == name) return info;
  }
  return nullptr;
}

HCSClass::Property HCSClass::getProperty(std::string_view name) {
  const SystemLock lock;
  for (HCSClass* each = this; each; each = each->getSuperclass()) {
    if (const auto* property = each->findOwn<Property>(name)) return *property;
  }
  refuseMember(name);
}

HCSClass::Method HCSClass::getMethod(std::string_view name) {
  const SystemLock lock;
  for (HCSClass* each = this; each; each = each->getSuperclass()) {
    const auto* method = each->findOwn<Method>(name);
    // Compares with the name of the class being searched, so an ancestor's constructor is skipped
    // as well.
    if (method && name != each->getClassName()) return *method;
  }
  refuseMember(name);
}

HCSClass::Method HCSClass::getConstructor() {
  const SystemLock lock;
  const auto* constructor = findOwn<Method>(getClassName());
  // A constructor declared by name alone is null and counts as missing, whereas `getMethod`
  // returns such a null to its caller.
  if (!constructor || !*constructor) refuseMember(getClassName());
  return *constructor;
}

HCSValue HCSClass::getLiteral(std::string_view name) {
  const SystemLock lock;
  const auto* found = findOwn<Literal>(name);
  if (!found) refuseMember(name);
  // Making the value may replace the class's description, and with it `*found`.
  const Literal literal = *found;
  return literal->getLiteralValue();
}

void HCSClass::resolveAncestors() {
  const SystemLock lock;
  HCSClass* each = this;
  while (each) each = each->getSuperclass();
}

// Takes no lock, so the caller must hold it. Clearing `m_defined` makes the next use run the new
// description's `defineMembers`.
void HCSClass::describe(std::shared_ptr<HCSClassInfo> info) noexcept {
  m_members.clear();
  m_defined = false;
  m_info = std::move(info);
}

void HCSClass::define() {
  if (!m_info) requireClass(m_name);
  onFirstNeed(m_defined, [this] {
    // Starts from nothing, so that members left by an attempt that raised halfway are not defined
    // twice.
    m_members.clear();
    m_superclassName = {};
    // Keeps the description alive while its own `defineMembers` runs, even if `m_info` is replaced
    // meanwhile.
    const auto info = m_info;
    info->defineMembers(*this, nullptr);
  });
}

void HCSClass::refuseMember(std::string_view name) const {
  qxErrMsgId(key_UnknownMember(m_name.text(), name));
}

}  // namespace hobj
