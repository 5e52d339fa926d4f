// The registered metamodel as lists, for tests that hold for every class or property.
#pragma once

#include <vector>

#include "fundix/Text.h"
#include "kd/zero/Builder.h"
#include "kd/zero/meta/MetaRegistry.h"

namespace support {

/// The classes below a package, at any depth.
inline std::vector<kd::zero::meta::Class> classesIn(const kd::zero::meta::Package& package) {
  std::vector<kd::zero::meta::Class> classes;
  for (const kd::zero::meta::Type& type : package->getTypes()) {
    if (type->isClass()) classes.push_back(type.as<kd::zero::meta::Class>());
  }
  for (const kd::zero::meta::Package& below : package->getSubPackages()) {
    for (const kd::zero::meta::Class& type : classesIn(below)) classes.push_back(type);
  }
  return classes;
}

inline std::string nameOf(const kd::zero::meta::NamedElement& element) {
  return fz::i18n::ustring_to_utf8(element->getQualifiedName());
}

}  // namespace support
