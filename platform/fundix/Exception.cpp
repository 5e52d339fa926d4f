/*
 * Keeps one UTF-8 string per exception, made of identifier, separator and sentence, and cuts the
 * sentence back out by length when asked. The UTF-16 forms are converted from that string on each
 * request.
 */
#include "fundix/Exception.h"

#include "fundix/Text.h"

namespace fundix::core::except {
namespace {

constexpr std::string_view kAfterIdentifier = ": ";

}  // namespace

IException::~IException() = default;

const char* IException::what() const noexcept { return m_text.c_str(); }

std::string IUserException::convert_str(const std::u16string& text) const {
  return fz::i18n::ustring_to_utf8(text);
}

std::u16string IUserException::convert_str(const std::string& text) const {
  return fz::i18n::utf8_to_ustring(text);
}

std::u16string IUserException::ToUstringImpl() const { return convert_str(std::string(what())); }

IMsgIDException::IMsgIDException(const msg::BaseMsgID& message, std::string_view sentence) {
  // `GetID()` is still pure virtual here, so `message` supplies the identifier.
  setText(get_error_id(message).append(kAfterIdentifier).append(message.format(sentence)));
}

// `GetID()` must match the stored prefix: "KORVA:class:InvalidHandle" has 25 characters, so the
// sentence starts at 27.
std::u16string IMsgIDException::GetUnicodeMessageTxt() const {
  return convert_str(std::string(what()).substr(GetID().size() + kAfterIdentifier.size()));
}

std::string IMsgIDException::get_error_id(const msg::BaseMsgID& message) const {
  return message.catalogue() + ":" + message.key();
}

}  // namespace fundix::core::except
