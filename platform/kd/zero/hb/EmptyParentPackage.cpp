/*
 * Splits dotted package names and registers packages under their parents, creating parents that
 * are lacking. The Registrar passes marshalers on to the one MetaMarshalerRegistry.
 */
#include "kd/zero/hb/EmptyParentPackage.h"

#include "kd/zero/hb/MetaMarshalerRegistry.h"

namespace kd::zero::hb {

void EmptyParentPackage::Registrar::registerTypeMarshaler(
    const meta::Type& type, std::unique_ptr<ValueMarshaler> marshaler) {
  MetaMarshalerRegistry::getInstance()->add(type, std::move(marshaler));
}

void EmptyParentPackage::Registrar::unregisterTypeMarshaler(const meta::Type& type) noexcept {
  MetaMarshalerRegistry::getInstance()->remove(type);
}

EmptyParentPackage::EmptyParentPackage(std::string_view dottedName) : m_name(dottedName) {
  if (const std::size_t dot = dottedName.rfind('.'); dot != std::string_view::npos) {
    // "kd.zero.meta" becomes the name "meta" and the parent path "kd.zero"; a name without a dot
    // has no parent path.
    m_name = dottedName.substr(dot + 1);
    m_parentPath = dottedName.substr(0, dot);
  }
}

void EmptyParentPackage::registerPackage(std::unique_ptr<EmptyParentPackage> package) {
  const hobj::HCSInternedBase parent = hobj::internHostName(package->m_parentPath);
  if (!parent) return hobj::HCSPackage::addPackage(std::move(package));
  if (!hobj::HCSPackage::getPackage(parent)) {
    // Recurses up to the first ancestor the host has, or to a name without a dot, so parents are
    // added from the top down.
    registerPackage(std::make_unique<EmptyParentPackage>(parent.text()));
  }
  hobj::HCSPackage::getPackage(parent)->addSubPackage(std::move(package));
}

}  // namespace kd::zero::hb
