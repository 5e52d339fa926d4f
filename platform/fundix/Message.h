// A message names an entry of a catalogue and carries the arguments for its text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "fundix/Export.h"

namespace fundix::msg {

struct Argument : std::variant<std::int64_t, std::string, std::u16string> {
  using variant::variant;
  /// The variant's own copy is undefined in libstdc++ 12 if copying the text runs out of memory.
  Argument(const Argument& other)
      : variant(std::visit([](const auto& value) { return variant(value); }, other)) {}
  Argument(Argument&&) = default;
  Argument& operator=(const Argument&) = default;
  Argument& operator=(Argument&&) = default;
};

class FUNDIX_EXPORT BaseMsgID {
 public:
  /// A message with `argumentCount` arguments, each the integer 0.
  BaseMsgID(std::string_view catalogue, std::string_view key, std::uint32_t argumentCount = 0);
  BaseMsgID(std::string_view catalogue, std::string_view key, std::vector<Argument> arguments);

  const std::vector<Argument>& arguments() const noexcept { return m_arguments; }
  const std::string& catalogue() const noexcept { return m_catalogue; }
  const std::string& key() const noexcept { return m_key; }

  /// `sentence` with "{0}" to "{9}" replaced by the arguments, in UTF-8.
  std::string format(std::string_view sentence) const;

  bool operator==(const BaseMsgID&) const = default;

 private:
  std::vector<Argument> m_arguments;
  std::string m_catalogue;
  std::string m_key;
};

}  // namespace fundix::msg
