/*
 * Throws a message as an exception whose type follows from the message's own type, so that a
 * handler can catch one kind of error. The template's body is visible only here, so the function
 * exists just for the types listed below.
 */
#include "kd/zero/Messages.h"

namespace kd::zero {

template <class Message>
void reportException(const Message& message) {
  throw Error<Message>(message);
}

// A new message needs a line in this list, or code that raises it will compile but not link.
template void reportException(const kd0::messages::CannotAddIncompatibleObjectSubset&);
template void reportException(const kd0::messages::CannotAddIncompatibleTypes&);
template void reportException(const kd0::messages::CannotAddNonExistentObject&);
template void reportException(const kd0::messages::CannotAddSecondObject&);
template void reportException(const kd0::messages::CannotCastIncompatibleTypes&);
template void reportException(const kd0::messages::CannotCreateCrossModelAssociation&);
template void reportException(const kd0::messages::CannotCreateWithoutModel&);
template void reportException(const kd0::messages::CannotModifyProxy&);
template void reportException(const kd0::messages::CannotSetReadOnlyProperty&);
template void reportException(const kd0::messages::InvalidValue&);
template void reportException(const kd0::messages::NoSuchProperty&);
template void reportException(const kd0::messages::NoSuchType&);
template void reportException(const kd0::messages::UniquenessConstraint&);

}  // namespace kd::zero
