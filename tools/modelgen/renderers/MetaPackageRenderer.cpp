// Each model's metamodel object: its named slots, its build, and per package the tables and steps.
#include "render/Names.h"
#include "renderers/Renderers.h"

namespace modelgen {
namespace {

// Turns each model of the description into nested field rows and hands them to templates.
// renderMetaPackages starts from modelFields and lists its packages through packageRow, which
// nests typeRow, which in turn nests the rows of properties, operations and literals. The same
// packageRow is also the root of each package's own tables file, so a field added there reaches
// both outputs. The rows follow owner, package and model pointers without a test, so the
// description must be fully linked before this runs.
std::string text16(const std::string& text) { return "u" + cppString(text); }

/// As the initialiser of a slot constant. A template cannot put a brace before a tag.
std::string numberOf(const auto& element) { return "{" + std::to_string(element.slot) + "}"; }

/// A type of the same model by slot, any other by name.
std::string reference(const Type& type, const Type& user) {
  // Models are compared, not packages, so a type in a sibling package still goes by slot. A type
  // without a package falls back to its name, but the user must have one.
  const bool isOwn = type.package != nullptr && type.package->model == user.package->model;
  return isOwn ? "Meta::" + slotName(type) : text16(type.dottedName);
}

Fields memberFields(const Element& member, const Type& owner) {
  return elementFields(member) +
         Fields{{"slot", slotName(owner, member)}, {"number", numberOf(member)}};
}

Data defaultOf(const Property& property) {
  // The state decides, not the text: a Text default whose text is empty still yields a string
  // literal, while Absent yields false, which a template can tell from both other cases.
  switch (property.defaultValue.state) {
    case Default::State::Null: return "nullptr";
    case Default::State::Text: return text16(property.defaultValue.text);
    case Default::State::Absent: break;
  }
  return false;
}

// Both branches are wrapped in Data because a string and a bool have no common type for the
// conditional operator.
Data slotOf(const Link<Property>& link) { return link ? Data(slotName(*link)) : Data(false); }

Fields propertyRow(const Property& property) {
  // Indexed by the enumerator's value, so the names must stand in the order of Multiplicity. A new
  // enumerator needs its name here at the same position, or the lookup shifts or runs past the
  // end.
  constexpr const char* kMultiplicities[] = {"Optional", "Single", "Sequence", "Set", "Map"};
  // An index of 0 counts as none and becomes false; an index of 3 becomes the text 3. The type is
  // resolved against the owner, whose model settles whether a slot or a name is written.
  return memberFields(property, *property.owner) +
         Fields{{"type", reference(*property.type, *property.owner)},
                {"multiplicity", kMultiplicities[static_cast<int>(property.multiplicity)]},
                {"index", property.index != 0 ? Data(std::to_string(property.index)) : Data(false)},
                {"containment", property.containment},
                {"hidden", property.hidden},
                {"derived", property.isDerived()},
                {"ordered", property.ordered},
                {"unique", property.unique},
                {"transient", property.transient},
                {"sameModel", property.sameModel},
                {"default", defaultOf(property)},
                {"opposite", slotOf(property.opposite)},
                {"key", slotOf(property.key)}};
}

Fields operationRow(const Operation& operation) {
  return memberFields(operation, *operation.owner) +
         Fields{{"type", reference(*operation.type, *operation.owner)}};
}

Fields literalRow(const Literal& literal) {
  return literalFields(literal) + memberFields(literal, *literal.owner);
}

Fields typeRow(const Type& type) {
  // Serves enumerations as well as structured types. The superclass goes through reference(), so
  // one from another model is written as its quoted dotted name.
  return typeFields(type) +
         Fields{{"number", numberOf(type)},
                {"class", type.isClass()},
                {"valueType", type.isValueType()},
                {"superclass",
                 type.superclass ? Data(reference(*type.superclass, type)) : Data(false)},
                {"abstract", type.abstract},
                {"hidden", type.hidden},
                {"hasProperties", !type.properties.empty()},
                {"properties", listOf(type.properties, propertyRow)},
                {"hasOperations", !type.operations.empty()},
                {"operations", listOf(type.operations, operationRow)},
                {"literals", listOf(type.literals, literalRow)}};
}

Fields lookupRow(const PrimitiveLookup& lookup, const Package& package) {
  // The number is the lookup's own slot, not one of the primitive type. The package's slot name is
  // put in front so that two packages looking up the same primitive don't share a constant.
  return {{"name", lookup.type->name},
          {"slot", slotName(package) + "_" + lookup.type->name},
          {"number", numberOf(lookup)}};
}

Fields modelFields(const Model& model) {
  // The include is built from the same pathOf(model) that renderMetaPackages writes the header to.
  // Change both together.
  return elementFields(model) + Fields{{"metaPackage", metaPackageName(model)},
                                       {"metaHeader", includeOf(pathOf(model))},
                                       {"uri", text16(model.uri)}};
}

Fields packageRow(const Package& package) {
  std::vector<const Type*> structured;
  for (const Type& type : package.types) {
    // Everything but enumerations shares one list. The loop binds by reference, so the stored
    // pointers lead into the description and not to copies.
    if (!type.isEnumeration()) structured.push_back(&type);
  }
  const std::vector<const Type*> enumerations = package.typesOf(TypeKind::Enumeration);
  const auto rowOfLookup = [&](const auto& lookup) { return lookupRow(lookup, package); };
  // The model's fields are included because the tables template gets this row alone, without a
  // model around it. Both the model and the package supply "uri", so keep the order of the
  // operands. For the step, a package a.b becomes a_b, as dots can't stand in an identifier.
  return modelFields(*package.model) + elementFields(package) +
         Fields{{"slot", slotName(package)},
                {"number", numberOf(package)},
                {"parent", package.parent ? slotName(*package.parent) : "kRoot"},
                {"uri", text16(package.uri)},
                {"namespace", cppNamespace(package)},
                {"step", replaceAll(package.dottedName, ".", "_")},
                {"described", !package.types.empty()},
                {"hasTypes", !structured.empty()},
                {"types", listOf(structured, typeRow)},
                {"hasLookups", !package.lookups.empty()},
                {"lookups", listOf(package.lookups, rowOfLookup)},
                {"hasEnumerations", !enumerations.empty()},
                {"enumerations", listOf(enumerations, typeRow)}};
}

}  // namespace

void renderMetaPackages(const Description& description, Output& output) {
  for (const Model& model : description.models) {
    // The link is followed without a test, so each import must already be resolved.
    const auto importFields = [](const Link<Model>& link) { return modelFields(*link); };
    const Fields fields =
        modelFields(model) + Fields{{"slotCount", std::to_string(model.slotCount)},
                                    {"hasImports", !model.imports.empty()},
                                    {"imports", listOf(model.imports, importFields)},
                                    {"packages", listOf(model.packages, packageRow)}};
    output.add(pathOf(model) + ".h", "meta/MetaPackage.h", model, fields);
    output.add(pathOf(model) + ".cpp", "meta/MetaPackage.cpp", model, fields);
  }
  for (const Package* package : description.packages()) {
    // The name comes from the folder alone, so packages of one model need different folders to get
    // separate files.
    output.add(package->model->directory + "/meta/" + upperFirst(package->folder) + "Tables.cpp",
               "meta/Tables.cpp", *package, packageRow(*package));
  }
}

}  // namespace modelgen
