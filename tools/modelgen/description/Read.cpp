/*
 * Turns the YAML files into a `Description` whose elements refer to each other only by name and
 * place. The list of models leads to the package files, and from there control goes down through
 * types to properties, operations and literals. Each element is first created in its parent's
 * container and then filled by reference. `readElement` reads what elements have in common and
 * refuses unknown keys, so each reader passes it the further keys that it will read itself. The
 * first mistake ends the reading with an exception that names its place.
 */
#include "description/Read.h"

#include <algorithm>
#include <regex>

#include "description/Entry.h"

namespace modelgen {
namespace {

namespace fs = std::filesystem;

// The slash at the end is needed, as file names are appended directly.
const std::string kDirectory = "metamodel/";

// Refuses a backslash before white space or at the end, while one inside a word, as in `a\b`,
// passes.
std::string readDoc(const Entry& entry) {
  std::string doc = entry.text();
  require(!doc.empty() && doc.find_first_of("\r\n") == std::string::npos, entry.location(),
          "a doc is one line of text");
  // As a comment, it would swallow the declaration below it.
  require(!std::regex_search(doc, std::regex(R"(\\(\s|$))")), entry.location(),
          "no word of a doc may end in a backslash");
  return doc;
}

// The pattern has to match the whole text, so it needs no anchors. `what` completes the message
// "'x' is not ...".
std::string readMatching(const Entry& entry, const char* pattern, const std::string& what) {
  require(std::regex_match(entry.text(), std::regex(pattern)), entry.location(),
          quoted(entry.text()) + " is not " + what);
  return entry.text();
}

// The fixed 3 is the version digit, and `[89ab]` the variant. Lower case matters because
// `Identifier` compares uuids as text, and generated ones are in lower case.
std::string readUuid(const Entry& entry) {
  return readMatching(entry, "[0-9a-f]{8}-[0-9a-f]{4}-3[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}",
                      "a version-3 UUID in lower case");
}

/// Reads the keys that all elements have, and refuses any that are not among `keys`.
void readElement(Element& element, const Entry& entry, const std::string& nameKey,
                 std::vector<std::string_view> keys) {
  // The key that holds the name depends on the element: `class` for a class, `name` for a
  // property. The views must not outlive this call, since `nameKey` may be a temporary.
  keys.insert(keys.end(), {nameKey, "doc", "uuid"});
  entry.allowKeys(keys);
  element.location = entry.location();
  element.name = entry[nameKey].identifier();
  element.doc = readDoc(entry["doc"]);
  // Optional here, because `identify` derives a missing one.
  if (entry.has("uuid")) element.uuid = readUuid(entry["uuid"]);
}

// Leaves the target null. The location is kept so that the link pass can blame this place if the
// name is unknown.
template <class Target>
Link<Target> readLink(const Entry& entry) {
  return {.name = entry.identifier(), .location = entry.location()};
}

template <class Target>
Link<Target> readOptionalLink(const Entry& entry, const std::string& key) {
  return entry.has(key) ? readLink<Target>(entry[key]) : Link<Target>{};
}

Multiplicity readMultiplicity(const Entry& entry) {
  using enum Multiplicity;
  if (!entry.has("many")) return entry.flag("optional") ? Optional : Single;
  require(!entry.flag("optional"), entry.location(), "a collection cannot be optional");
  // The array must list the values in the order of the choices: `set` is at position 1 and gives
  // `Set`.
  return std::array{Sequence, Set, Map}[entry["many"].choice({"sequence", "set", "map"})];
}

// Tells three cases apart: no key, a null, and a text, which may be empty. So `default:` and
// `default: ""` differ.
Default readDefault(const Entry& entry) {
  if (!entry.has("default")) return {};
  if (entry["default"].isNull()) return {Default::State::Null, ""};
  return {Default::State::Text, entry["default"].text()};
}

// The usual access is expressed by leaving the key out; it cannot be written.
HostAccess readHostAccess(const Entry& entry) {
  using enum HostAccess;
  if (!entry.has("host")) return Usual;
  return std::array{Assignable, ReadOnly}[entry["host"].choice({"assignable", "readOnly"})];
}

// `keys` holds what this kind of property allows beyond the common keys. All keys are queried
// below, but `readElement` has already refused those not allowed, so for a field of a value type
// `containment` is simply false.
void readProperty(Property& property, const Entry& entry, std::vector<std::string_view> keys) {
  keys.insert(keys.end(), {"type", "optional", "default"});
  readElement(property, entry, "name", keys);
  property.type = readLink<Type>(entry["type"]);
  property.multiplicity = readMultiplicity(entry);
  property.defaultValue = readDefault(entry);
  property.opposite = readOptionalLink<Property>(entry, "opposite");
  property.key = readOptionalLink<Property>(entry, "key");
  property.superset = readOptionalLink<Property>(entry, "subsets");
  property.host = readHostAccess(entry);
  property.containment = entry.flag("containment");
  property.sameModel = entry.flag("sameModel");
  property.transient = entry.flag("transient");
  property.hidden = entry.flag("hidden");
  property.unique = entry.flag("unique");
}

void readClass(Type& type, const Entry& entry) {
  readElement(type, entry, "class",
              {"extends", "abstract", "hidden", "slot", "redefines", "properties"});
  type.kind = TypeKind::Class;
  type.superclass = readOptionalLink<Type>(entry, "extends");
  type.abstract = entry.flag("abstract");
  type.hidden = entry.flag("hidden");
  if (entry.has("slot")) type.fixedSlot = entry["slot"].integer();
  if (entry.has("redefines")) {
    // Each key names a property, which is looked up later among those of this class, and its value
    // is kept as plain text.
    for (const auto& [name, value] : entry["redefines"].pairs()) {
      type.redefinitions.push_back({readLink<Property>(name), value.text()});
    }
  }
  for (const Entry& item : entry.list("properties")) {
    readProperty(type.properties.emplace_back(), item,
                 {"many", "unique", "key", "containment", "opposite", "subsets", "sameModel",
                  "transient", "hidden", "host"});
  }
}

void readValueType(Type& type, const Entry& entry) {
  readElement(type, entry, "valueType", {"fields", "operations"});
  type.kind = TypeKind::ValueType;
  for (const Entry& item : entry.list("fields")) {
    // No extra keys, so a field is never a collection and has no opposite or key.
    readProperty(type.properties.emplace_back(), item, {});
  }
  require(!type.properties.empty(), type.location, "a value type needs a field");
  for (const Entry& item : entry.list("operations")) {
    Operation& operation = type.operations.emplace_back();
    readElement(operation, item, "name", {"type"});
    operation.type = readLink<Type>(item["type"]);
  }
}

void readEnumeration(Type& type, const Entry& entry) {
  readElement(type, entry, "enumeration", {"literals"});
  type.kind = TypeKind::Enumeration;
  for (const Entry& item : entry.list("literals")) {
    Literal& literal = type.literals.emplace_back();
    readElement(literal, item, "name", {"value"});
    // Each literal must state its value. That no two are equal is checked in `identify`.
    literal.value = item["value"].integer();
  }
  require(!type.literals.empty(), type.location, "an enumeration needs a literal");
}

// The first key found decides. An entry with both `class` and `enumeration` is read as a class and
// then refused, because `enumeration` is not among the keys of a class.
void readType(Type& type, const Entry& entry) {
  if (entry.has("class")) return readClass(type, entry);
  if (entry.has("valueType")) return readValueType(type, entry);
  if (entry.has("enumeration")) return readEnumeration(type, entry);
  throw DescriptionError(entry.location(), "expected a class, a valueType or an enumeration");
}

void readPackage(Package& package, const Entry& entry) {
  // A package does not go through `readElement`: its name is a dotted path instead of an
  // identifier, and it takes no uuid. Its folder is the file name without directory and extension,
  // so `metamodel/Base.yaml` gives `Base`.
  entry.allowKeys({"package", "doc", "types"});
  package.location = entry["package"].location();
  package.dottedName = readMatching(entry["package"], R"([a-z]\w*(\.[a-z]\w*)*)", "a dotted path");
  package.doc = readDoc(entry["doc"]);
  package.folder = fs::path(entry.location().file).stem();
  for (const Entry& item : entry["types"].items()) readType(package.types.emplace_back(), item);
}

void readModel(Model& model, const Entry& entry, const fs::path& root) {
  readElement(model, entry, "model", {"uri", "directory", "imports", "packages"});
  // Read again without the check for presence, which makes it mandatory for a model: the uuids of
  // its elements are derived from it.
  model.uuid = readUuid(entry["uuid"]);
  model.uri = entry["uri"].text();
  // At least one slash is required, so `include/base` passes and `include` does not.
  model.directory =
      readMatching(entry["directory"], R"(\w+(/\w+)+)", "a directory below an include root");
  for (const Entry& item : entry.list("imports")) model.imports.push_back(readLink<Model>(item));
  // Each item names a file, and the item's own place is blamed if that file cannot be found.
  for (const Entry& item : entry["packages"].items()) {
    readPackage(model.packages.emplace_back(),
                Entry::load(root, kDirectory + item.text(), item.location()));
  }
}

}  // namespace

Description read(const fs::path& root) {
  const std::string file = kDirectory + "models.yaml";
  Description description;
  for (const Entry& entry : Entry::load(root, file, {.file = file}).items()) {
    readModel(description.models.emplace_back(), entry, root);
  }
  require(!description.models.empty(), {.file = file}, "there is no model");
  return description;
}

}  // namespace modelgen
