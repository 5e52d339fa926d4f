/*
 * Converts enumeration values to text and back by way of the enumeration's literals. Every reading
 * path ends in `valueOf`, which turns a failed lookup into the same exception type that a failed
 * number conversion raises, so callers have one failure to handle.
 */
#include "vevidiri/framework/EnumTextForm.h"

#include <boost/lexical_cast.hpp>

#include "fundix/Text.h"
#include "kd/zero/meta/Elements.h"

namespace kd::zero::meta {
namespace {

std::int32_t valueOf(const EnumLiteral& literal) {
  if (!literal) throw zqboost::bad_lexical_cast();
  return literal->getValue();
}

}  // namespace

std::u16string EnumNameForm::write(const Enum& type, std::int32_t value) {
  const EnumLiteral literal = type->getLiteralByValue(value);
  return literal ? literal->getName() : u"";
}

std::int32_t EnumNameForm::read(const Enum& type, const std::u16string& text) {
  return valueOf(type->getLiteralByName(text));
}

// The type is not consulted, so a value without a literal still comes out as digits, though `read`
// then refuses them.
std::u16string EnumValueForm::write(const Enum&, std::int32_t value) {
  return fz::i18n::utf8_to_ustring(zqboost::lexical_cast<std::string>(value));
}

std::int32_t EnumValueForm::read(const Enum& type, const std::u16string& text) {
  // The cast takes the whole text or fails: "12x" raises here, while "7" passes and raises in
  // `valueOf` if no literal has the value 7.
  const auto value = zqboost::lexical_cast<std::int32_t>(fz::i18n::ustring_to_utf8(text));
  return valueOf(type->getLiteralByValue(value));
}

std::u16string EnumPublicIdForm::write(const Enum& type, std::int32_t value) {
  const EnumLiteral literal = type->getLiteralByValue(value);
  return literal ? literal->getPublicId() : u"";
}

std::int32_t EnumPublicIdForm::read(const Enum& type, const std::u16string& text) {
  return valueOf(type->getLiteralByPublicId(text));
}

}  // namespace kd::zero::meta
