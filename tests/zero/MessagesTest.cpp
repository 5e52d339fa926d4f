/*
 * Raises each message through the framework and checks what arrives at the catch: the exact error
 * type, its identifier, its arguments and the finished sentence. A last test looks at how
 * arguments are put into that sentence.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kd/zero/Messages.h"

namespace kd::zero {
namespace {

using namespace kd0::messages;
using fundix::msg::Argument;

/// The exception is thrown in the framework's library and caught here.
template <class Message>
void expectRaised(const Message& message, const std::string& key,
                  const std::vector<Argument>& arguments = {}) {
  try {
    reportException(message);
  } catch (const Error<Message>& error) {
    EXPECT_EQ(error.GetID(), "kd0:messages:" + key);
    EXPECT_EQ(error.GetBaseMsgIDObj().arguments(), arguments);
    // The sentence must end in a full stop and hold no brace, so a placeholder that was left
    // unfilled fails here.
    EXPECT_THAT(static_cast<const std::exception&>(error).what(),
                testing::MatchesRegex("kd0:messages:" + key + ": [^{}]*\\."));
    // A clone that is thrown again must still be caught as the same Error type, not as one of its
    // bases.
    const std::unique_ptr<const zqboost::exception_detail::clone_base> copy(error.clone());
    EXPECT_THROW(copy->rethrow(), Error<Message>);
  }
}

TEST(Messages, AreCaughtByTheirExactTypeWithTheirArguments) {
  expectRaised(CannotAddIncompatibleObjectSubset(), "CannotAddIncompatibleObjectSubset");
  expectRaised(CannotAddIncompatibleTypes(u"a", u"b"), "CannotAddIncompatibleTypes", {u"a", u"b"});
  expectRaised(CannotAddNonExistentObject(), "CannotAddNonExistentObject");
  expectRaised(CannotAddSecondObject(), "CannotAddSecondObject");
  expectRaised(CannotCastIncompatibleTypes(u"a"), "CannotCastIncompatibleTypes", {u"a"});
  // The same message also takes a char text, and must hand it back equal to an argument made from
  // one.
  expectRaised(CannotCastIncompatibleTypes("a"), "CannotCastIncompatibleTypes", {"a"});
  expectRaised(CannotCreateCrossModelAssociation(), "CannotCreateCrossModelAssociation");
  expectRaised(CannotCreateWithoutModel(), "CannotCreateWithoutModel");
  expectRaised(CannotModifyProxy(), "CannotModifyProxy");
  expectRaised(CannotSetReadOnlyProperty(u"p"), "CannotSetReadOnlyProperty", {u"p"});
  expectRaised(InvalidValue(), "InvalidValue");
  expectRaised(NoSuchProperty(u"", u"t"), "NoSuchProperty", {u"", u"t"});
  expectRaised(NoSuchType(u"t"), "NoSuchType", {u"t"});
  expectRaised(UniquenessConstraint(), "UniquenessConstraint");
}

TEST(Messages, PutTheirArgumentsInTheSentence) {
  // The second argument comes first in the sentence. Its text looks like a placeholder but must
  // stay as it is, not be replaced by the first argument.
  EXPECT_EQ(Error<NoSuchProperty>(NoSuchProperty(u"Größe", u"{0}")).GetUnicodeMessageTxt(),
            u"'{0}' has no property 'Größe'.");
}

}  // namespace
}  // namespace kd::zero
