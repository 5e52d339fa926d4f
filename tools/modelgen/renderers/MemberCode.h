// How each kind of property is spelled in a class: its constant, its field and its functions.
// Every function is one statement that forwards to the constant.
#pragma once

#include <string>
#include <vector>

#include "description/Description.h"

namespace modelgen {

struct Parameter {
  std::string type;
  std::string name;
  bool isOptional = false;  ///< A caller of the handle's function may leave it out.
};

struct Function {
  enum class Dispatch { Direct, Virtual, Override };

  std::string result{};
  std::string name{};
  std::vector<Parameter> parameters{};
  std::string statement{};
  bool isConst = false;
  bool isInline = false;
  bool needsTarget = false;  ///< It can only be defined where the property's class is complete.
  bool onHandle = true;
  Dispatch dispatch = Dispatch::Direct;
};

struct MemberCode {
  std::string header{};    ///< The file in `members/` that declares the kind.
  std::string kind{};      ///< The type of the constant.
  std::string argument{};  ///< What the constant takes besides property, index and field.
  std::string fieldType{};
  std::string fieldDefault{};      ///< Its initialiser in the class, if any.
  std::string fieldInitializer{};  ///< Its initialiser in the constructors, if any.
  std::vector<Function> accessors{};
  std::vector<Function> builderLevel{};
  std::vector<Function> chainable{};
};

/// "kValue" and "m_value"
std::string constantName(const Property& property);
std::string fieldName(const Property& property);

MemberCode memberCodeOf(const Property& property);

/// The setters by which a class that maps hold overrides those of its inherited keys.
std::vector<Function> keyOverridesOf(const Type& type);

}  // namespace modelgen
