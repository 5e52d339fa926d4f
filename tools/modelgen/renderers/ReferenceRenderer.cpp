// The model reference in docs/reference: an index, and one page per package.
#include <boost/algorithm/string/join.hpp>

#include "render/Names.h"
#include "renderers/Renderers.h"

namespace modelgen {
namespace {

// Builds the Markdown pages from the description. renderReference writes the index from
// modelFields and each page from packageFields plus one sectionFields per type; a section lists
// its properties through memberFields, which gathers the wording of shapeOf, defaultOf and
// traitsOf. The pages lie in one flat directory and link to each other by relative name.
const std::string kDirectory = "docs/reference/";

// Names the file as well as the target of links, which keeps the two in step. Only the folder
// counts, so packages of different models need different folders too.
std::string pageOf(const Package& package) { return package.folder + ".md"; }
std::string code(const std::string& text) { return "`" + text + "`"; }

std::string linkTo(const Type& type) {
  // A primitive has no section to link to, and it must leave before its package is dereferenced
  // below.
  if (type.isPrimitive()) return type.name;
  std::string anchor = type.name;
  // Heading anchors are lower case: OrderLine in folder sales links to sales.md#orderline. The
  // cast to unsigned char is needed because std::tolower is undefined for negative values.
  for (char& c : anchor) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return "[" + type.name + "](" + pageOf(*type.package) + "#" + anchor + ")";
}

std::string shapeOf(const Property& property) {
  std::string type = linkTo(*property.type);
  // Uniqueness is worded only for a sequence. Single leaves the switch and shows the bare type.
  switch (property.multiplicity) {
    case Multiplicity::Optional: return "optional " + type;
    case Multiplicity::Sequence: return (property.unique ? "unique list of " : "list of ") + type;
    case Multiplicity::Set: return "set of " + type;
    case Multiplicity::Map: return "map of " + type + " by " + code(property.key.name);
    case Multiplicity::Single: break;
  }
  return type;
}

std::string defaultOf(const Property& property) {
  const Type& type = *property.type;
  const std::string& text = property.defaultValue.text;
  // The order of the tests matters: this one comes first so that an optional reference to a class
  // says "unset" instead of staying blank like the other class-typed properties.
  if (property.isOptional() && text.empty()) return "unset";
  if (property.isMany() || type.isClass() || type.isHostArray() || type.isValueType()) return "";
  // Text is quoted before the test for emptiness, so a text without a default shows an empty
  // literal and not the 0 of the last line.
  if (type.isText()) return code(cppString(text));
  if (!text.empty()) return code(text);
  return code(type.notation == Notation::Boolean ? "false" : "0");
}

std::string traitsOf(const Property& property) {
  // The order of the tests is the order on the page: an owned property with the opposite parent
  // reads "owned, two-way with `parent`". Without any trait the join gives an empty string.
  std::vector<std::string> traits;
  if (property.containment) traits.emplace_back("owned");
  if (property.opposite) traits.push_back("two-way with " + code(property.opposite.name));
  if (property.superset) traits.push_back("view of " + code(property.superset.name));
  if (!property.keyedMaps.empty()) traits.emplace_back("key");
  if (property.sameModel) traits.emplace_back("same model only");
  if (property.transient) traits.emplace_back("transient");
  if (property.hidden) traits.emplace_back("hidden");
  return boost::join(traits, ", ");
}

/// Each pair of opposites is drawn once, and a view not at all.
bool hasArrow(const Property& property) {
  // The end with the lower slot draws the arrow: of slots 12 and 15, only 12 passes. Equality is
  // let through so that a property that is its own opposite is still drawn.
  return property.type->isClass() && !property.isDerived() &&
         (!property.opposite || property.slot <= property.opposite->slot);
}

Fields memberFields(const Property& property) {
  const std::string suffix = property.isMany() ? "[]" : property.isOptional() ? "?" : "";
  // Containment is tested before the opposite, so an owned property keeps the composition arrow
  // even when it is two-way.
  const std::string arrow = property.containment ? "*--" : property.opposite ? "<-->" : "-->";
  // A bare pipe would end the Markdown table cell, hence the escape in the doc. "inBox" and
  // "arrow" exclude each other: a class-typed property is never in the box, and a derived one gets
  // neither.
  return {{"name", property.name},
          {"doc", replaceAll(property.doc, "|", "\\|")},
          {"shape", shapeOf(property)},
          {"default", defaultOf(property)},
          {"traits", traitsOf(property)},
          {"owner", property.owner->name},
          {"type", property.type->name},
          {"inBox", property.type->isClass() ? Data(false) : Data(property.type->name + suffix)},
          {"arrow", hasArrow(property) ? Data(arrow) : Data(false)},
          {"many", property.isMany()},
          {"opposite", property.opposite ? Data(property.opposite.name) : Data(false)}};
}

Fields sectionFields(const Type& type) {
  const auto linkFields = [](const Type& other) {
    return Fields{{"base", other.name}, {"link", linkTo(other)}};
  };
  const auto redefinitionFields = [](const Redefinition& redefinition) {
    return Fields{{"name", redefinition.property.name}, {"text", redefinition.text}};
  };
  const auto operationFields = [](const Operation& operation) {
    return elementFields(operation) + Fields{{"type", linkTo(*operation.type)}};
  };
  // The superclass is a nested set of fields or false, so a template can test it before it reads
  // the link.
  return typeFields(type) +
         Fields{{"class", type.isClass()},
                {"valueType", type.isValueType()},
                {"enumeration", type.isEnumeration()},
                {"abstract", type.abstract},
                {"hidden", type.hidden},
                {"superclass", type.superclass ? Data(linkFields(*type.superclass)) : Data(false)},
                {"subclasses", listOf(type.subclasses, linkFields)},
                {"redefinitions", listOf(type.redefinitions, redefinitionFields)},
                {"properties", listOf(type.properties, memberFields)},
                {"operations", listOf(type.operations, operationFields)},
                {"literals", listOf(type.literals, literalFields)}};
}

// Shared by the index and the page itself. "described" tells whether the package has types;
// renderReference adds a page without looking at it.
Fields packageFields(const Package& package) {
  return elementFields(package) + Fields{{"page", pageOf(package)},
                                         {"described", !package.types.empty()},
                                         {"namespace", cppNamespace(package)},
                                         {"uri", package.uri}};
}

Fields modelFields(const Model& model) {
  return elementFields(model) +
         Fields{{"uri", model.uri}, {"packages", listOf(model.packages, packageFields)}};
}

}  // namespace

void renderReference(const Description& description, Output& output) {
  // The model that imports the others is the one that a reader comes for.
  std::vector<const Model*> models;
  // Inserting at the front reverses the order: A, B, C becomes C, B, A. This relies on an
  // importing model standing after its imports.
  for (const Model& model : description.models) models.insert(models.begin(), &model);
  // front() needs at least one model in the description.
  output.add(kDirectory + "README.md", "ReferenceIndex.md", *models.front(),
             {{"models", listOf(models, modelFields)}});

  for (const Package* package : description.packages()) {
    output.add(kDirectory + pageOf(*package), "ReferencePage.md", *package,
               packageFields(*package) + Fields{{"types", listOf(package->types, sectionFields)}});
  }
}

}  // namespace modelgen
