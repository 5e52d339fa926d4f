// One header and one source per class, the header that includes them all, and the list of their
// typed functions for the tests.
#include <algorithm>
#include <set>

#include "render/Names.h"
#include "renderers/MemberCode.h"
#include "renderers/Renderers.h"

namespace modelgen {
namespace {

// Builds the parameter list in three forms in one pass. For `child` and an optional `uuid` of
// types A and B they are "A child, B uuid", "A child, B uuid = {}" and "child, uuid". The form
// without defaults is needed because C++ does not let a definition repeat a default argument given
// in the declaration.
Fields functionFields(const Function& function) {
  std::string parameters;
  std::string parametersWithDefaults;
  std::string arguments;
  for (const Parameter& parameter : function.parameters) {
    // Has to be read before `parameters` grows, because all three lists share this comma.
    const std::string comma = parameters.empty() ? "" : ", ";
    const std::string declaration = comma + parameter.type + " " + parameter.name;
    parameters += declaration;
    parametersWithDefaults += declaration + (parameter.isOptional ? " = {}" : "");
    arguments += comma + parameter.name;
  }
  return {{"result", function.result},
          {"function", function.name},
          {"parameters", parameters},
          {"parametersWithDefaults", parametersWithDefaults},
          {"arguments", arguments},
          {"statement", function.statement},
          {"returns", function.result != "void"},
          {"const", function.isConst},
          {"inline", function.isInline},
          {"needsTarget", function.needsTarget},
          {"onHandle", function.onHandle},
          {"virtual", function.dispatch == Function::Dispatch::Virtual},
          {"override", function.dispatch == Function::Dispatch::Override}};
}

// Mustache skips a section whose value is false, so a template can test for the text and print it
// under the same name.
Data textOrFalse(const std::string& text) { return text.empty() ? Data(false) : Data(text); }

// Names are spelled as seen from the owner's package, the same scope that `memberCodeOf` uses, so
// both sets of fields fit into the same namespace.
Fields memberFields(const Property& property) {
  const MemberCode code = memberCodeOf(property);
  return propertyFields(property, *property.owner->package) +
         Fields{{"constant", constantName(property)},
                {"field", fieldName(property)},
                {"kindHeader", code.header},
                {"kind", code.kind},
                {"argument", textOrFalse(code.argument)},
                {"fieldType", code.fieldType},
                {"fieldDefault", textOrFalse(code.fieldDefault)},
                {"fieldInitializer", textOrFalse(code.fieldInitializer)},
                {"accessors", listOf(code.accessors, functionFields)},
                {"builderLevel", listOf(code.builderLevel, functionFields)},
                {"chainable", listOf(code.chainable, functionFields)}};
}

/// Attributes come first, then single relations, then the many-valued ones.
Data queriesOf(const std::vector<const Property*>& properties, const Package& from) {
  std::vector<const Property*> queryable;
  for (const Property* property : properties) {
    if (property->queryable) queryable.push_back(property);
  }
  // `false` sorts before `true`, and the type is compared before the multiplicity: a many-valued
  // attribute (false, true) still precedes a single relation (true, false). The stable sort keeps
  // the given order among equals.
  std::ranges::stable_sort(queryable, {}, [](const Property* property) {
    return std::pair(property->type->isClass(), property->isMany());
  });
  return listOf(queryable, [&](const Property& property) {
    // Becomes the last query argument, so an optional property of type T yields "T, true".
    const std::string optional = property.isOptional() ? ", true" : "";
    return propertyFields(property, from) +
           Fields{{"metaHeader", includeOf(pathOf(*property.owner->package->model))},
                  {"queryKind", property.type->isClass() ? "Relation" : "Attribute"},
                  {"queryArguments", cppName(*property.type, from) + optional}};
  });
}

/// The classes or the other types that the properties mention, by name.
Data typesUsedBy(const std::vector<const Property*>& properties, const Type& user, bool classes) {
  // Ordering by name rather than by address keeps the output the same from run to run. It also
  // means that a type used by several properties is listed once.
  const auto byName = [](const Type* a, const Type* b) { return a->dottedName < b->dottedName; };
  std::set<const Type*, decltype(byName)> used(byName);
  for (const Property* property : properties) {
    const Type& type = *property->type;
    // The user itself is left out, so a class that refers to itself does not list itself.
    if (!type.isPrimitive() && type.isClass() == classes && &type != &user) used.insert(&type);
  }
  return listOf(used, [&](const Type& type) {
    return typeFields(type) + Fields{{"local", type.package == user.package}};
  });
}

std::string constantsOf(const Type& type) {
  std::string list;
  for (const Property& property : type.properties) {
    list += (list.empty() ? "" : ", ") + constantName(property);
  }
  return list;
}

// Values are spelled from the package of the redefining type, not from that of the property's
// owner, because the two can lie in different namespaces.
Data redefinitionsOf(const Type& type) {
  return listOf(type.redefinitions, [&](const Redefinition& redefinition) {
    const Property& property = *redefinition.property;
    return Fields{{"property", property.name},
                  {"value", cppValue(*property.type, redefinition.text, *type.package)}};
  });
}

// Gathers the values for both files of a class. A class without a superclass falls back to the
// common base names; one derived from Base gets "Base" and "Base::Impl". Members, constants and
// used types come from the class's own properties, while "queries" draws on `allProperties()`.
Fields classFields(const Type& type) {
  const Package& package = *type.package;
  std::vector<const Property*> own;
  // These pointers refer into `type.properties`, so the list must not change while they are in
  // use.
  for (const Property& property : type.properties) own.push_back(&property);
  const std::string super = type.superclass ? cppName(*type.superclass, package) : "";

  return typeFields(type) +
         Fields{{"class", type.name},
                {"abstract", type.abstract},
                {"root", super.empty()},
                {"super", super.empty() ? "kd::zero::ModelElement" : super},
                {"superImpl", super.empty() ? "members::Element" : super + "::Impl"},
                {"superHeader", super.empty() ? "vevidiri/members/Element.h"
                                              : includeOf(pathOf(*type.superclass))},
                {"insideVevidiri", package.dottedName.starts_with("vevidiri.")},
                {"propertyCount", std::to_string(type.propertyCount)},
                {"members", listOf(own, memberFields)},
                {"keyOverrides", listOf(keyOverridesOf(type), functionFields)},
                {"constants", constantsOf(type)},
                {"redefines", !type.redefinitions.empty()},
                {"redefinitions", redefinitionsOf(type)},
                {"queries", queriesOf(type.allProperties(), package)},
                {"ownQueries", queriesOf(own, package)},
                {"usedClasses", typesUsedBy(own, type, true)},
                {"usedValueTypes", typesUsedBy(own, type, false)}};
}

// Uses full names, because the list spans classes from different packages and has no single scope
// to shorten for.
Fields typedApiFields(const Type& type) {
  const auto fieldsOf = [&](const Property& property) {
    return elementFields(property) + Fields{{"class", cppName(type)}, {"many", property.isMany()}};
  };
  return {{"class", cppName(type)},
          {"abstract", type.abstract},
          {"properties", listOf(type.properties, fieldsOf)}};
}

}  // namespace

// Both files of a class share one set of fields. `Output::add` rejects a path that is made twice,
// so two classes must not map to the same path.
void renderClasses(const Description& description, Output& output) {
  for (const Type* type : description.typesOf(TypeKind::Class)) {
    const Fields fields = classFields(*type);
    output.add(pathOf(*type) + ".h", "class/Class.h", *type, fields);
    output.add(pathOf(*type) + ".cpp", "class/Class.cpp", *type, fields);
  }

  // The last model is the product: it imports the others.
  std::vector<const Type*> types;
  // Unlike the loop above, this takes types of every kind, package by package, so enumerations
  // reach the umbrella header too.
  for (const Package* package : description.packages()) {
    for (const Type& type : package->types) types.push_back(&type);
  }
  const Model& product = description.models.back();
  // The file is named after what follows the first underscore: "a_b_c" gives "b_c.h". A name
  // without an underscore is used whole, since `npos + 1` wraps to 0.
  output.add(product.directory + "/" + product.name.substr(product.name.find('_') + 1) + ".h",
             "class/Umbrella.h", product, {{"types", listOf(types, typeFields)}});
  output.add("tests/model/TypedApi.h", "class/TypedApi.h", product,
             {{"classes", listOf(description.typesOf(TypeKind::Class), typedApiFields)}});
}

}  // namespace modelgen
