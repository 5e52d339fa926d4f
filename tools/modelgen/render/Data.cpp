/*
 * Turns elements of a resolved description into the key-value maps that fill the templates. The
 * functions build on `elementFields` and add what is special to literals, types or properties,
 * with C++ names and paths taken from the naming helpers. The earlier passes must have run, since
 * owners, slots and indexes are read as they stand.
 */
#include "render/Data.h"

#include "render/Names.h"

namespace modelgen {

// `merge` moves over only the entries whose key `more` lacks, so its own values stay.
Fields operator+(Fields fields, Fields more) {
  more.merge(fields);
  return more;
}

Fields elementFields(const Element& element) {
  return {{"name", element.name},
          {"doc", element.doc},
          {"uuid", element.uuid},
          {"dottedName", element.dottedName}};
}

Fields literalFields(const Literal& literal) {
  return elementFields(literal) + Fields{{"value", std::to_string(literal.value)}};
}

Fields typeFields(const Type& type) {
  // Needs a type with a package, which primitives do not have.
  const Package& package = *type.package;
  return elementFields(type) + Fields{{"namespace", cppNamespace(package)},
                                      {"header", includeOf(pathOf(type))},
                                      {"slot", slotName(type)},
                                      {"metaAccessor", metaAccessor(type, package)},
                                      {"metaPackage", metaPackageName(*package.model)},
                                      {"metaHeader", includeOf(pathOf(*package.model))}};
}

// Type names are written as seen from `from`. A scalar is passed by value; any other type `T`
// becomes `const T&`.
Fields propertyFields(const Property& property, const Package& from) {
  const std::string type = cppType(property, from);
  return elementFields(property) +
         Fields{{"lowerName", lowerFirst(property.name)},
                {"functionName", functionName(property.name)},
                {"slot", slotName(property)},
                {"metaAccessor", metaAccessor(property, from)},
                {"index", std::to_string(property.index)},
                {"optional", property.isOptional()},
                {"valueType", cppName(*property.type, from)},
                {"type", type},
                {"parameter", isScalar(property) ? type : "const " + type + "&"},
                {"default", cppDefault(property, from)}};
}

}  // namespace modelgen
