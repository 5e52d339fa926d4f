/*
 * Stores a message's arguments and fills them into a sentence in one pass from left to right.
 * Inserted text is not scanned again, so an argument that itself contains "{0}" comes out
 * unchanged.
 */
#include "fundix/Message.h"

#include <utility>

#include "fundix/Text.h"

namespace fundix::msg {
namespace {

struct ArgumentText {
  std::string operator()(std::int64_t number) const { return std::to_string(number); }
  std::string operator()(const std::string& text) const { return text; }
  std::string operator()(const std::u16string& text) const {
    return fz::i18n::ustring_to_utf8(text);
  }
};

}  // namespace

BaseMsgID::BaseMsgID(std::string_view catalogue, std::string_view key, std::uint32_t argumentCount)
    : BaseMsgID(catalogue, key, std::vector<Argument>(argumentCount)) {}

BaseMsgID::BaseMsgID(std::string_view catalogue, std::string_view key,
                     std::vector<Argument> arguments)
    : m_arguments(std::move(arguments)), m_catalogue(catalogue), m_key(key) {}

std::string BaseMsgID::format(std::string_view sentence) const {
  std::string text;
  while (!sentence.empty()) {
    const bool braced = sentence.size() >= 3 && sentence[0] == '{' && sentence[2] == '}';
    // A character below '0' becomes a huge index through the cast. Like any index past the last
    // argument, it leads to plain copying: with one argument, "{1}" stays "{1}".
    const auto position = braced ? static_cast<std::size_t>(sentence[1] - '0') : m_arguments.size();
    if (position < m_arguments.size()) {
      text += std::visit(ArgumentText{}, m_arguments[position]);
      sentence.remove_prefix(3);
    } else {
      text += sentence.front();
      sentence.remove_prefix(1);
    }
  }
  return text;
}

}  // namespace fundix::msg
