// The host bindings: one wrapper per type, and the host package that registers them.
#include "render/Names.h"
#include "renderers/Renderers.h"

namespace modelgen {
namespace {

/// A member of a class's wrapper. `member` is an enumerator of `HandleWrapper::Member`.
struct Row {
  const char* member;
  // Points into the type's properties, so the description must outlive the row.
  const Property* property;
};

std::string directoryOf(const Package& package) {
  return package.model->directory + "/bindings/" + package.folder + "/";
}

// Has no extension: renderPackage appends it for the file, and wrapperFields makes the include
// from the same path.
std::string wrapperPathOf(const Type& type) {
  return directoryOf(*type.package) + type.name + "Wrapper";
}

// Host access matters only for many-valued properties. With class elements, Assignable gives kList
// and the rest kCollection; with other elements, ReadOnly gives kCollection and the rest
// kPrimitive.
const char* memberFor(const Property& property) {
  const bool elements = property.type->isClass();
  if (!property.isMany()) {
    if (elements) return "kElement";
    return property.type->isHostArray() ? "kPrimitive" : "kAttribute";
  }
  if (elements) return property.host == HostAccess::Assignable ? "kList" : "kCollection";
  return property.host == HostAccess::ReadOnly ? "kCollection" : "kPrimitive";
}

/// The single values, then the many-valued properties, then a method for each containment.
std::vector<Row> rowsOf(const Type& type) {
  std::vector<Row> rows;
  // Two passes keep the declared order within each group. Given a single a, a contained
  // many-valued b and a single c, the rows are a, c, b and then b again as kCreateInto.
  for (const bool many : {false, true}) {
    for (const Property& property : type.properties) {
      if (property.isMany() == many) rows.push_back({memberFor(property), &property});
    }
  }
  for (const Property& property : type.properties) {
    if (property.containment) rows.push_back({"kCreateInto", &property});
  }
  return rows;
}

Fields rowFields(const Row& row) {
  // The accessor is spelled from the package of the property's owner.
  return {{"member", row.member},
          {"property", metaAccessor(*row.property, *row.property->owner->package)}};
}

Fields wrapperFields(const Type& type) {
  return typeFields(type) + Fields{{"wrapperHeader", includeOf(wrapperPathOf(type))},
                                   {"isClass", type.isClass()},
                                   {"isEnumeration", type.isEnumeration()},
                                   {"isValueType", type.isValueType()}};
}

void renderPackage(const Package& package, Output& output) {
  std::vector<const Type*> types;
  // This order of kinds is also the order of the types in the package's files.
  for (const TypeKind kind : {TypeKind::Class, TypeKind::Enumeration, TypeKind::ValueType}) {
    for (const Type* type : package.typesOf(kind)) types.push_back(type);
  }
  for (const Type* type : types) {
    // Testing the properties is enough for "hasRows", since rowsOf gives each property at least
    // one row.
    output.add(wrapperPathOf(*type) + ".h", "bindings/Wrapper.h", *type,
               wrapperFields(*type) + Fields{{"hasRows", !type->properties.empty()},
                                             {"rows", listOf(rowsOf(*type), rowFields)}});
  }

  const std::string path = directoryOf(package) + "Package";
  // Header and source share these fields. "marshaled" is true once there is an enumeration or a
  // value type: five types with four classes give true, five with five give false.
  const Fields fields =
      elementFields(package) +
      Fields{{"namespace", cppNamespace(package)},
             {"packageClass", replaceAll(package.dottedName, ".", "_") + "Package"},
             {"packageHeader", includeOf(path)},
             {"marshaled", types.size() > package.typesOf(TypeKind::Class).size()},
             {"types", listOf(types, wrapperFields)}};
  output.add(path + ".h", "bindings/Package.h", package, fields);
  output.add(path + ".cpp", "bindings/Package.cpp", package, fields);
}

}  // namespace

void renderWrappers(const Description& description, Output& output) {
  // A package without types still gets its Package files, as only the wrappers depend on the list
  // of types.
  for (const Package* package : description.packages()) renderPackage(*package, output);
}

}  // namespace modelgen
