// The first pass: owners, order, dotted names and identities.
#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include <boost/uuid/name_generator_md5.hpp>
#include <boost/uuid/string_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include "description/Resolve.h"

namespace modelgen {
namespace {

// The built-in types come from this table, not from a YAML file. They get no uuid or package, and
// `Identifier` does not see them, so a described type that takes one of their names is refused
// only later, when `TypeIndex` is built.
void addPrimitives(Description& description) {
  const std::tuple<const char*, const char*, Notation, bool> primitives[] = {
      {"Boolean", "bool", Notation::Boolean, false},
      {"Integer", "std::int32_t", Notation::Int32, false},
      {"Integer64", "std::int64_t", Notation::Int64, true},
      {"QxArray", "qxArray*", Notation::HostArray, true},
      {"Real", "double", Notation::Real, false},
      {"String", "std::u16string", Notation::Text, false},
      {"UInteger64", "std::uint64_t", Notation::UInt64, true},
      {"UnlimitedNatural", "std::uint32_t", Notation::UInt32, false},
  };
  for (const auto& row : primitives) {
    Type& type = description.primitives.emplace_back();
    type.kind = TypeKind::Primitive;
    // Assigns by position, so the tied fields must stay in the order of the table's columns.
    std::tie(type.name, type.cppName, type.notation, type.takesSlot) = row;
    type.dottedName = type.name;
  }
}

/// The package of that path. It and its parents are added if no file describes them.
Package& findOrAddPackage(Model& model, const std::string& path) {
  auto package = std::find_if(model.packages.begin(), model.packages.end(),
                              [&](const Package& other) { return other.dottedName == path; });
  if (package == model.packages.end()) {
    package = model.packages.emplace(package);
    package->location = model.location;
    package->dottedName = path;
  }
  // From here on, described packages are completed just like added ones. `a.b.c` gets the name
  // `c`, a uri ending in `/a.b.c` and the parent `a.b`, whose own parent is `a`. A path without a
  // dot ends the recursion.
  const std::size_t dot = path.rfind('.');
  package->model = &model;
  package->name = dot == std::string::npos ? path : path.substr(dot + 1);
  package->uri = model.uri + "/" + path;
  if (dot != std::string::npos) package->parent = &findOrAddPackage(model, path.substr(0, dot));
  return *package;
}

void completePackages(Model& model) {
  std::set<std::string> paths;
  std::set<std::string> folders;
  for (const Package& package : model.packages) {
    // Has to come before parents are added, because those are given no folder and could clash with
    // each other.
    require(paths.insert(package.dottedName).second && folders.insert(package.folder).second,
            package.location, "duplicate package " + quoted(package.dottedName));
  }
  // Walks the collected paths rather than the packages, which may grow meanwhile.
  for (const std::string& path : paths) findOrAddPackage(model, path);
  // A path sorts before any longer path that starts with it, so parents precede their children.
  model.packages.sort([](const auto& a, const auto& b) { return a.dottedName < b.dottedName; });
}

// Names and uuids are collected over all models, so a clash between two models is found too. Only
// the namespace is replaced for each model.
class Identifier {
 public:
  void addModel(Model& model) {
    require(m_names.insert(model.name).second, model.location,
            "duplicate model " + quoted(model.name));
    claimUuid(model);
    // Must be set before `addType` runs, since missing uuids are derived from it.
    m_namespace = boost::uuids::string_generator()(model.uuid);
    completePackages(model);
    for (Package& package : model.packages) {
      for (Type& type : package.types) addType(type, package);
      package.types.sort([](const Type& a, const Type& b) {
        // False sorts before true, so enumerations come last, and both groups are ordered by name.
        return std::pair(a.isEnumeration(), a.name) < std::pair(b.isEnumeration(), b.name);
      });
    }
  }

 private:
  void addType(Type& type, const Package& package) {
    type.package = &package;
    add(type, package);
    addMembers(type.properties, type);
    addMembers(type.operations, type);
    addMembers(type.literals, type);
    std::set<std::int32_t> values;
    for (const Literal& literal : type.literals) {
      require(values.insert(literal.value).second, literal.location,
              "duplicate value " + std::to_string(literal.value));
    }
    type.literals.sort([](const Literal& a, const Literal& b) { return a.value < b.value; });
  }

  // The properties, operations and literals of a type share one set of dotted names, so a property
  // and an operation cannot be called the same.
  void addMembers(auto& members, const Type& owner) {
    for (auto& member : members) {
      member.owner = &owner;
      add(member, owner);
    }
  }

  void add(Element& element, const Element& owner) {
    element.dottedName = owner.dottedName + "." + element.name;
    require(m_names.insert(element.dottedName).second, element.location,
            "duplicate name " + quoted(element.name));
    // Derived from the model's uuid and the dotted name, the uuid is the same in each run.
    // Renaming or moving the element changes it, unless the description states one.
    if (element.uuid.empty()) {
      element.uuid = to_string(boost::uuids::name_generator_md5(m_namespace)(element.dottedName));
    }
    claimUuid(element);
  }

  void claimUuid(const Element& element) {
    // On a clash `emplace` keeps the existing entry, so `holder` names the element that came
    // first.
    const auto [holder, isNew] = m_uuids.emplace(element.uuid, element.name);
    require(isNew, element.location, "the uuid is already that of " + quoted(holder->second));
  }

  boost::uuids::uuid m_namespace{};
  std::set<std::string> m_names;
  std::map<std::string, std::string> m_uuids;
};

}  // namespace

void identify(Description& description) {
  addPrimitives(description);
  Identifier identifier;
  for (Model& model : description.models) identifier.addModel(model);
}

}  // namespace modelgen
