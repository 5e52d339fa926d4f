// The errors of the host's class system and of loading libraries. `qxErrMsgId` raises them.
#pragma once

#include <string_view>

#include "qx/Errors.h"

namespace component_KORVA::catalog_class {

// Raised for an empty array where one object is needed. It carries no arguments, so a placeholder
// in its sentence would be printed as it stands.
struct FUNDIX_EXPORT key_InvalidHandle : fundix::msg::BaseMsgID {
  static constexpr std::string_view kSentence = "The object is empty, deleted or of another class.";
  key_InvalidHandle();
};

// Carries the full dotted name. Using a class that has lost its description raises it too, if
// looking the name up again finds nothing.
struct FUNDIX_EXPORT key_UnknownClass : fundix::msg::BaseMsgID {
  static constexpr std::string_view kSentence = "There is no class '{0}'.";
  explicit key_UnknownClass(std::string_view className);
};

// Lookups go by kind, so asking for a property by the name of a method raises this although the
// name exists.
struct FUNDIX_EXPORT key_UnknownMember : fundix::msg::BaseMsgID {
  static constexpr std::string_view kSentence = "The class {0} has no member '{1}' of that kind.";
  key_UnknownMember(std::string_view className, std::string_view member);
};

struct FUNDIX_EXPORT key_AbstractClass : fundix::msg::BaseMsgID {
  static constexpr std::string_view kSentence =
      "The class {0} is abstract: construct one of its subclasses.";
  explicit key_AbstractClass(std::string_view className);
};

// Raised when the superclass is looked up, not when `setSuperclass` names it. Longer rings count
// as well: if A derives from B and B from A, the lookup that would close the ring fails.
struct FUNDIX_EXPORT key_CircularInheritance : fundix::msg::BaseMsgID {
  static constexpr std::string_view kSentence = "The class {0} is its own superclass.";
  explicit key_CircularInheritance(std::string_view className);
};

// Raised for an array that is not empty but holds something other than objects, or more than one
// of them.
struct FUNDIX_EXPORT key_NotOneObject : fundix::msg::BaseMsgID {
  static constexpr std::string_view kSentence =
      "A property belongs to one object, not to this array of class {0}.";
  explicit key_NotOneObject(std::string_view className);
};

struct FUNDIX_EXPORT key_ReadOnlyProperty : fundix::msg::BaseMsgID {
  static constexpr std::string_view kSentence = "The property '{0}' can only be read.";
  explicit key_ReadOnlyProperty(std::string_view property);
};

struct FUNDIX_EXPORT key_TooFewInputs : fundix::msg::BaseMsgID {
  static constexpr std::string_view kSentence = "'{0}' needs more inputs.";
  explicit key_TooFewInputs(std::string_view method);
};

// Raised when such a method is called; declaring or listing it is no error.
struct FUNDIX_EXPORT key_MethodWithoutBody : fundix::msg::BaseMsgID {
  static constexpr std::string_view kSentence = "The method '{0}' is declared but has no body.";
  explicit key_MethodWithoutBody(std::string_view method);
};

// One unsuitable element is enough. The message names the class of the whole value, not the
// element.
struct FUNDIX_EXPORT key_ValueDoesNotFit : fundix::msg::BaseMsgID {
  static constexpr std::string_view kSentence =
      "The value, of class {0}, does not fit the type '{1}' exactly.";
  key_ValueDoesNotFit(std::string_view className, std::string_view type);
};

}  // namespace component_KORVA::catalog_class

namespace component_KORVA::catalog_library {

struct FUNDIX_EXPORT key_CannotLoad : fundix::msg::BaseMsgID {
  // Ends without a full stop because `reason` closes the sentence in its own words.
  static constexpr std::string_view kSentence = "The library {0} cannot be loaded: {1}";
  key_CannotLoad(std::string_view path, std::string_view reason);
};

struct FUNDIX_EXPORT key_NoEntryPoint : fundix::msg::BaseMsgID {
  static constexpr std::string_view kSentence = "The library {0} has no entry point {1}.";
  // Both parameters have the same type, so the compiler does not notice if they are swapped.
  key_NoEntryPoint(std::string_view path, std::string_view entryPoint);
};

}  // namespace component_KORVA::catalog_library
