// The errors that a model reports, and the one function that raises them.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "fundix/Exception.h"

namespace kd0::messages {

/// A message of the catalogue "kd0:messages". A text argument keeps its character width.
class FUNDIX_EXPORT Message : public fundix::msg::BaseMsgID {
 protected:
  // The texts become arguments in the order given, so the first one fills '{0}' and the second
  // '{1}'. A derived message passes its key as a literal, which does not follow when the struct is
  // renamed.
  template <class... Texts>
  explicit Message(std::string_view key, const Texts&... texts)
      : BaseMsgID("kd0:messages", key,
                  std::vector<fundix::msg::Argument>{fundix::msg::Argument(texts)...}) {}
};

struct FUNDIX_EXPORT CannotAddIncompatibleObjectSubset : Message {
  // The constructor hands on the key and not this sentence. Where a sentence has placeholders,
  // their numbers must agree with the order of the constructor's texts.
  static constexpr std::string_view kSentence = "The element does not belong in this subset.";
  CannotAddIncompatibleObjectSubset() : Message("CannotAddIncompatibleObjectSubset") {}
};

struct FUNDIX_EXPORT CannotAddIncompatibleTypes : Message {
  // With 'Wheel' offered and 'Door' expected it reads: A 'Wheel' cannot stand where a 'Door' is
  // expected.
  static constexpr std::string_view kSentence = "A '{0}' cannot stand where a '{1}' is expected.";
  // Two type parameters let the names differ in character width, so neither has to be converted
  // first.
  template <class Offered, class Expected>
  CannotAddIncompatibleTypes(const Offered& offeredClass, const Expected& expectedClass)
      : Message("CannotAddIncompatibleTypes", offeredClass, expectedClass) {}
};

// One message covers both an empty handle and a dead element, so a handler cannot tell them apart
// by type.
struct FUNDIX_EXPORT CannotAddNonExistentObject : Message {
  static constexpr std::string_view kSentence = "The element is empty or has been destroyed.";
  CannotAddNonExistentObject() : Message("CannotAddNonExistentObject") {}
};

// This is about an element repeated in a list; a repeated key or UUID has `UniquenessConstraint`.
struct FUNDIX_EXPORT CannotAddSecondObject : Message {
  static constexpr std::string_view kSentence = "The list may hold this element only once.";
  CannotAddSecondObject() : Message("CannotAddSecondObject") {}
};

// The generic interfaces raise this for a boxed key or value of the wrong type, and
// `CannotAddIncompatibleTypes` for an element of the wrong class.
struct FUNDIX_EXPORT CannotCastIncompatibleTypes : Message {
  static constexpr std::string_view kSentence = "Incompatible types in a conversion of '{0}'.";
  template <class Text>
  explicit CannotCastIncompatibleTypes(const Text& typeName)
      : Message("CannotCastIncompatibleTypes", typeName) {}
};

// Raised by `checkCompatibleModel` when the elements are in different models and the property is
// composite or refuses such links.
struct FUNDIX_EXPORT CannotCreateCrossModelAssociation : Message {
  static constexpr std::string_view kSentence =
      "This property cannot hold an element of another model.";
  CannotCreateCrossModelAssociation() : Message("CannotCreateCrossModelAssociation") {}
};

// A builder constructed without a model meets this in `create` unless `setModel` is called first.
struct FUNDIX_EXPORT CannotCreateWithoutModel : Message {
  static constexpr std::string_view kSentence = "An element can only be created in a model.";
  CannotCreateWithoutModel() : Message("CannotCreateWithoutModel") {}
};

struct FUNDIX_EXPORT CannotModifyProxy : Message {
  static constexpr std::string_view kSentence =
      "The element is a proxy; use the element that it stands for.";
  CannotModifyProxy() : Message("CannotModifyProxy") {}
};

struct FUNDIX_EXPORT CannotSetReadOnlyProperty : Message {
  static constexpr std::string_view kSentence = "The property '{0}' cannot be assigned.";
  explicit CannotSetReadOnlyProperty(const std::u16string& property)
      : Message("CannotSetReadOnlyProperty", property) {}
};

// `_setContainedByThis` also raises this for an element that would end up inside itself.
struct FUNDIX_EXPORT InvalidValue : Message {
  static constexpr std::string_view kSentence =
      "A value is missing, is not allowed here, or is an element that no longer exists.";
  InvalidValue() : Message("InvalidValue") {}
};

struct FUNDIX_EXPORT NoSuchProperty : Message {
  // The numbers count, not the order of appearance: the property 'color' and the type 'Car' give
  // 'Car' has no property 'color'.
  static constexpr std::string_view kSentence = "'{1}' has no property '{0}'.";
  NoSuchProperty(const std::u16string& property, const std::u16string& typeName)
      : Message("NoSuchProperty", property, typeName) {}
};

struct FUNDIX_EXPORT NoSuchType : Message {
  static constexpr std::string_view kSentence = "No type named '{0}' is registered.";
  explicit NoSuchType(const std::u16string& typeName) : Message("NoSuchType", typeName) {}
};

// It carries neither the key nor the UUID, so a handler that needs the value must know it from its
// own call.
struct FUNDIX_EXPORT UniquenessConstraint : Message {
  static constexpr std::string_view kSentence = "The key or UUID is already in use.";
  UniquenessConstraint() : Message("UniquenessConstraint") {}
};

}  // namespace kd0::messages

namespace kd::zero {

/// The exception that carries a message: `catch (const Error<kd0::messages::InvalidValue>&)`.
template <class Message>
using Error = fundix::core::except::Exception<Message, std::exception, void>;

/// Throws `Error<Message>`. It is compiled for the messages above in the framework's library, so
/// an exception never depends on the code of a library that may be unloaded.
template <class Message>
[[noreturn]] FUNDIX_EXPORT void reportException(const Message& message);

}  // namespace kd::zero
