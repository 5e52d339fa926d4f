/*
 * Answers queries over the linked description by walking it anew on each call. The results point
 * into the description's own lists, so they are valid only as long as it lives.
 */
#include "description/Description.h"

namespace modelgen {

// Climbs the superclass chain and compares addresses, so a type conforms to itself.
bool Type::conformsTo(const Type& other) const {
  return this == &other || (superclass && superclass->conformsTo(other));
}

std::vector<const Property*> Type::allProperties() const {
  auto all = superclass ? superclass->allProperties() : std::vector<const Property*>{};
  for (const Property& property : properties) all.push_back(&property);
  return all;
}

std::vector<const Type*> Package::typesOf(TypeKind kind) const {
  std::vector<const Type*> found;
  for (const Type& type : types) {
    if (type.kind == kind) found.push_back(&type);
  }
  return found;
}

// Follows the order of the models, so packages of imported models come first. Packages that only
// group others are left out.
std::vector<const Package*> Description::packages() const {
  std::vector<const Package*> found;
  for (const Model& model : models) {
    for (const Package& package : model.packages) {
      if (!package.types.empty()) found.push_back(&package);
    }
  }
  return found;
}

std::vector<const Type*> Description::typesOf(TypeKind kind) const {
  std::vector<const Type*> found;
  for (const Package* package : packages()) {
    for (const Type* type : package->typesOf(kind)) found.push_back(type);
  }
  return found;
}

}  // namespace modelgen
