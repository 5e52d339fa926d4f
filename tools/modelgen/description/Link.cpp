// The second pass: from names to pointers, in both directions.
#include <algorithm>
#include <map>
#include <set>

#include "description/Resolve.h"

namespace modelgen {
namespace {

/// Links point at constant elements for the renderers' sake. While resolving, all of them are ours.
template <class Target>
Target& edit(const Link<Target>& link) {
  // The link must already be resolved, as it is dereferenced here.
  return const_cast<Target&>(*link);
}

// A model is entered only after its own imports are looked up. It can therefore import neither
// itself nor a later model, and imports cannot form a cycle.
void linkImports(Description& description) {
  std::map<std::string, const Model*> earlier;
  for (Model& model : description.models) {
    for (Link<Model>& imported : model.imports) {
      require(earlier.contains(imported.name), imported.location,
              "no model " + quoted(imported.name) + " is listed before this one");
      imported.target = earlier[imported.name];
    }
    earlier[model.name] = &model;
  }
}

// Types are found by their bare name, so that name must be unique across all packages and models
// and differ from the primitives. The index keeps pointers into the description, which must
// outlive it.
class TypeIndex {
 public:
  explicit TypeIndex(Description& description) {
    for (const Type& type : description.primitives) m_types[type.name] = &type;
    forEachType(description, [&](const Type& type) {
      require(m_types.emplace(type.name, &type).second, type.location,
              "duplicate name " + quoted(type.name));
    });
  }

  void link(Link<Type>& link, const Model& user) const {
    if (!link.written()) return;
    require(m_types.contains(link.name), link.location, "unknown type " + quoted(link.name));
    link.target = m_types.at(link.name);
    // Primitives are tested first because they have no package to follow. For other types only
    // direct imports count: an import of an import does not help.
    if (link->isPrimitive() || link->package->model == &user) return;
    const auto holdsType = [&](const auto& model) { return model.target == link->package->model; };
    require(std::any_of(user.imports.begin(), user.imports.end(), holdsType), link.location,
            "the model of " + quoted(link.name) + " is not imported");
  }

 private:
  std::map<std::string, const Type*> m_types;
};

// If A extends B and B extends A, the first link passes because B has no superclass pointer yet,
// and the second is refused.
void linkTypes(Type& type, const TypeIndex& index) {
  const Model& model = *type.package->model;
  for (Property& property : type.properties) index.link(property.type, model);
  for (Operation& operation : type.operations) index.link(operation.type, model);
  index.link(type.superclass, model);
  if (!type.superclass) return;

  require(type.superclass->isClass(), type.superclass.location,
          quoted(type.superclass.name) + " is not a class");
  // The links made so far have no cycle, so one that this link closes runs through `type`.
  require(!type.superclass->conformsTo(type), type.superclass.location,
          quoted(type.name) + " inherits from itself");
  edit(type.superclass).subclasses.push_back(&type);
}

void linkProperty(Link<Property>& link, const Type& holder) {
  if (!link.written()) return;
  for (const Property* property : holder.allProperties()) {
    if (property->name == link.name) link.target = property;
  }
  require(link.target != nullptr, link.location,
          quoted(holder.name) + " has no property " + quoted(link.name));
}

// Relies on the links that `linkTypes` made, both for inherited properties and for the type of
// each property.
void linkProperties(Type& type) {
  std::set<std::string> names;
  for (const Property* property : type.allProperties()) {
    require(names.insert(property->name).second, property->location,
            quoted(property->name) + " is already inherited");
  }
  for (Redefinition& redefinition : type.redefinitions) linkProperty(redefinition.property, type);
  for (Property& property : type.properties) {
    // The opposite and the key are looked up in the type that the property refers to, the superset
    // in the type that owns the property.
    linkProperty(property.opposite, *property.type);
    linkProperty(property.key, *property.type);
    linkProperty(property.superset, type);
    if (!property.key) continue;
    // The way back: the key property learns which maps use it, and the value type which maps hold
    // it.
    edit(property.key).keyedMaps.push_back(&property);
    edit(property.type).holdingMaps.push_back(&property);
  }
}

}  // namespace

// The two loops cannot be merged. `linkProperties` looks into other types, whose superclass and
// property types must be linked by then, wherever they stand in the order. Imports come first
// because `TypeIndex::link` compares their targets.
void link(Description& description) {
  linkImports(description);
  const TypeIndex index(description);
  forEachType(description, [&](Type& type) { linkTypes(type, index); });
  forEachType(description, linkProperties);
}

}  // namespace modelgen
