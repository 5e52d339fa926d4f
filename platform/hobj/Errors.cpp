/*
 * Gives each error its catalogue, key and arguments. The sentences in the header refer to the
 * arguments by position, so the order of each list here must agree with the numbers there. Names
 * are copied into strings, so a message does not depend on the caller's text.
 */
#include "hobj/Errors.h"

namespace component_KORVA::catalog_class {

constexpr std::string_view kCatalogue = "KORVA:class";

// Uses the constructor that takes a count, whose default of 0 leaves the message without
// arguments.
key_InvalidHandle::key_InvalidHandle() : BaseMsgID(kCatalogue, "InvalidHandle") {}

key_UnknownClass::key_UnknownClass(std::string_view className)
    : BaseMsgID(kCatalogue, "UnknownClass", {std::string(className)}) {}

// For "a.B" and "x" the text reads: The class a.B has no member 'x' of that kind.
key_UnknownMember::key_UnknownMember(std::string_view className, std::string_view member)
    : BaseMsgID(kCatalogue, "UnknownMember", {std::string(className), std::string(member)}) {}

key_AbstractClass::key_AbstractClass(std::string_view className)
    : BaseMsgID(kCatalogue, "AbstractClass", {std::string(className)}) {}

key_CircularInheritance::key_CircularInheritance(std::string_view className)
    : BaseMsgID(kCatalogue, "CircularInheritance", {std::string(className)}) {}

key_NotOneObject::key_NotOneObject(std::string_view className)
    : BaseMsgID(kCatalogue, "NotOneObject", {std::string(className)}) {}

key_ReadOnlyProperty::key_ReadOnlyProperty(std::string_view property)
    : BaseMsgID(kCatalogue, "ReadOnlyProperty", {std::string(property)}) {}

key_TooFewInputs::key_TooFewInputs(std::string_view method)
    : BaseMsgID(kCatalogue, "TooFewInputs", {std::string(method)}) {}

key_MethodWithoutBody::key_MethodWithoutBody(std::string_view method)
    : BaseMsgID(kCatalogue, "MethodWithoutBody", {std::string(method)}) {}

// `className` is the class the value has, `type` the one it should have fitted.
key_ValueDoesNotFit::key_ValueDoesNotFit(std::string_view className, std::string_view type)
    : BaseMsgID(kCatalogue, "ValueDoesNotFit", {std::string(className), std::string(type)}) {}

}  // namespace component_KORVA::catalog_class

namespace component_KORVA::catalog_library {

// Separate from the constant of the same name above, so these keys belong to their own catalogue.
constexpr std::string_view kCatalogue = "KORVA:library";

key_CannotLoad::key_CannotLoad(std::string_view path, std::string_view reason)
    : BaseMsgID(kCatalogue, "CannotLoad", {std::string(path), std::string(reason)}) {}

key_NoEntryPoint::key_NoEntryPoint(std::string_view path, std::string_view entryPoint)
    : BaseMsgID(kCatalogue, "NoEntryPoint", {std::string(path), std::string(entryPoint)}) {}

}  // namespace component_KORVA::catalog_library
