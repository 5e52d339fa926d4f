// How the elements of a description are spelled in C++ and where their files go.
#pragma once

#include <string>

#include "description/Description.h"

namespace modelgen {

std::string upperFirst(std::string name);
std::string lowerFirst(std::string name);
std::string replaceAll(std::string text, const std::string& from, const std::string& to);

/// `lowerFirst`, with an underscore after a reserved word: "enabled", "operator_".
std::string functionName(const std::string& name);

/// "vevidiri::internal::ext"
std::string cppNamespace(const Package& package);
/// The full name: "bool", "vevidiri::internal::ext::ConfigEntry".
std::string cppName(const Type& type);
/// The shortest name that is right inside the namespace of `from`: "data::ParamData".
std::string cppName(const Type& type, const Package& from);
/// The type of one value, wrapped in `zqboost::optional` if the property is optional.
std::string cppType(const Property& property, const Package& from);
/// Whether values are passed and returned by value rather than by reference.
bool isScalar(const Property& property);

/// A C++ string literal, without prefix.
std::string cppString(const std::string& text);
/// The value that `text` stands for: "true", "1.0", "u\"a\"", "Operator::EQ".
std::string cppValue(const Type& type, const std::string& text, const Package& from);
/// The property's default, or else its type's zero value. "{}" where that is an empty object.
std::string cppDefault(const Property& property, const Package& from);

/// "MetaPackageVevidiri_config_datamodel". Each of the model's packages also calls it `Meta`.
std::string metaPackageName(const Model& model);
/// The constant in the metamodel package: "kConfigEntry", "kConfigEntry_Key", "kExtPackage".
std::string slotName(const Type& type);
std::string slotName(const Type& owner, const Element& member);
std::string slotName(const Property& property);
std::string slotName(const Package& package);
/// The function that returns the meta element, inside the namespace of `from`:
/// "Meta::at<Meta::kConfigEntry_Key>".
std::string metaAccessor(const Type& type, const Package& from);
std::string metaAccessor(const Property& property, const Package& from);

/// Paths are relative to the project's root and lack the extension.
std::string pathOf(const Type& type);    ///< "src/vevidiri/model/ext/ConfigEntry"
std::string pathOf(const Model& model);  ///< "src/vevidiri/meta/MetaPackageVevidiri_..."
/// What to `#include` for such a path: "vevidiri/model/ext/ConfigEntry.h".
std::string includeOf(const std::string& path);

}  // namespace modelgen
