/*
 * Turns the elements of a description into C++ text: identifiers, qualified names, types,
 * literals, defaults, meta accessors and file paths. The functions keep no state and build on each
 * other. Dotted names become `::` names, the overloads that take a package shorten them for that
 * scope, and a property's default ends up in `cppValue`, which spells it by the type's notation.
 * Slot names feed the meta accessors, and paths feed the include names.
 */
#include "render/Names.h"

#include <cctype>
#include <set>

#include <boost/algorithm/string/replace.hpp>

#include "description/Numbers.h"

namespace modelgen {
namespace {

/// The reserved words that an UpperCamelCase name can turn into.
const std::set<std::string> kReservedWords = {
    "alignas",   "alignof",   "and",       "asm",       "auto",      "bitand",   "bitor",
    "bool",      "break",     "case",      "catch",     "char",      "class",    "compl",
    "concept",   "const",     "consteval", "constexpr", "constinit", "continue", "decltype",
    "default",   "delete",    "do",        "double",    "else",      "enum",     "explicit",
    "export",    "extern",    "false",     "float",     "for",       "friend",   "goto",
    "if",        "import",    "inline",    "int",       "long",      "module",   "mutable",
    "namespace", "new",       "noexcept",  "not",       "nullptr",   "operator", "or",
    "private",   "protected", "public",    "register",  "requires",  "return",   "short",
    "signed",    "sizeof",    "static",    "struct",    "switch",    "template", "this",
    "throw",     "true",      "try",       "typedef",   "typeid",    "typename", "union",
    "unsigned",  "using",     "virtual",   "void",      "volatile",  "while",    "xor"};

// Models are compared by address, so `from.model` has to point to the very object passed in, not
// to a copy. For another model the full package name appears twice, as in
// "MetaPackageA::at<MetaPackageA::kEntry>".
std::string accessor(const Model& model, const std::string& slot, const Package& from) {
  const std::string table = &model == from.model ? "Meta" : metaPackageName(model);
  return table + "::at<" + table + "::" + slot + ">";
}

}  // namespace

// The cast matters because `std::toupper` is undefined for negative `char` values. An empty name
// stays empty: `name[0]` is then the terminator, which is written back unchanged.
std::string upperFirst(std::string name) {
  name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

// Only the first letter changes, so "URLPath" becomes "uRLPath".
std::string lowerFirst(std::string name) {
  name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
  return name;
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
  boost::replace_all(text, from, to);
  return text;
}

// The lookup follows the lowering, since the set holds lowercase words only: "Class" is not in it,
// but "class" is and becomes "class_".
std::string functionName(const std::string& name) {
  const std::string lowered = lowerFirst(name);
  return kReservedWords.contains(lowered) ? lowered + "_" : lowered;
}

std::string cppNamespace(const Package& package) {
  return replaceAll(package.dottedName, ".", "::");
}

std::string cppName(const Type& type) {
  return type.isPrimitive() ? type.cppName : replaceAll(type.dottedName, ".", "::");
}

std::string cppName(const Type& type, const Package& from) {
  std::string name = cppName(type);
  for (const Package* scope = &from; scope != nullptr; scope = scope->parent) {
    const std::string prefix = cppNamespace(*scope) + "::";
    if (name.starts_with(prefix)) return name.substr(prefix.size());
  }
  return name;
}

std::string cppType(const Property& property, const Package& from) {
  const std::string name = cppName(*property.type, from);
  return property.isOptional() ? "zqboost::optional<" + name + ">" : name;
}

bool isScalar(const Property& property) {
  const Type& type = *property.type;
  return property.multiplicity == Multiplicity::Single &&
         (type.isEnumeration() || (type.isPrimitive() && !type.isText()));
}

std::string cppString(const std::string& text) {
  // Backslashes are doubled first. Done later, that would also double the ones added before quotes
  // and in the escaped line breaks.
  const std::string escaped = replaceAll(replaceAll(text, "\\", "\\\\"), "\"", "\\\"");
  return '"' + replaceAll(replaceAll(escaped, "\n", "\\n"), "\r", "\\r") + '"';
}

std::string cppValue(const Type& type, const std::string& text, const Package& from) {
  if (type.isEnumeration()) return cppName(type, from) + "::" + text;
  // Integers are written anew, because C++ reads a leading zero as octal.
  switch (type.notation) {
    case Notation::Text: return "u" + cppString(text);
    // Without a point or exponent C++ would read an integer: "2" becomes "2.0", while "0.5" and
    // "1e5" stay.
    case Notation::Real: return text.find_first_of(".eE") == std::string::npos ? text + ".0" : text;
    case Notation::Int32:
    // "007" becomes "7" here and "7U" in the unsigned case.
    case Notation::Int64: return std::to_string(parseNumber<std::int64_t>(text).value());
    case Notation::UInt32:
    case Notation::UInt64: return std::to_string(parseNumber<std::uint64_t>(text).value()) + "U";
    default: return text;
  }
}

// A default from the description wins for any kind of property. An empty default text counts as
// none. Zero goes through `cppValue` to get the form of its type: "0", "0U", "0.0" or "false".
std::string cppDefault(const Property& property, const Package& from) {
  const Type& type = *property.type;
  if (!property.defaultValue.text.empty()) return cppValue(type, property.defaultValue.text, from);
  if (!isScalar(property) || type.isEnumeration()) return "{}";
  if (type.isHostArray()) return "nullptr";
  return cppValue(type, type.notation == Notation::Boolean ? "false" : "0", from);
}

std::string metaPackageName(const Model& model) { return "MetaPackage" + upperFirst(model.name); }

std::string slotName(const Type& type) { return "k" + type.name; }

std::string slotName(const Type& owner, const Element& member) {
  return slotName(owner) + "_" + member.name;
}

std::string slotName(const Property& property) { return slotName(*property.owner, property); }

std::string slotName(const Package& package) { return "k" + upperFirst(package.name) + "Package"; }

std::string metaAccessor(const Type& type, const Package& from) {
  return accessor(*type.package->model, slotName(type), from);
}

std::string metaAccessor(const Property& property, const Package& from) {
  return accessor(*property.owner->package->model, slotName(property), from);
}

std::string pathOf(const Type& type) {
  return type.package->model->directory + "/model/" + type.package->folder + "/" + type.name;
}

std::string pathOf(const Model& model) {
  return model.directory + "/meta/" + metaPackageName(model);
}

// Drops the first directory. For a path without a slash, `npos + 1` wraps to 0 and the whole path
// is kept.
std::string includeOf(const std::string& path) { return path.substr(path.find('/') + 1) + ".h"; }

}  // namespace modelgen
