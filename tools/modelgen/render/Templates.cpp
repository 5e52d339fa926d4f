/*
 * Reads a directory's Mustache templates into memory once and fills them by name. Loading swaps
 * line breaks for a mark that the library does not treat as a line end, and `fill` turns the marks
 * back after rendering. Lookups go through a context that throws where a name or partial is
 * absent, instead of leaving a gap.
 */
#include "render/Templates.h"

#include <algorithm>
#include <fstream>
#include <regex>

namespace modelgen {
namespace {

namespace mustache = kainjow::mustache;

/// Stands for a line break while the library runs. Its own treatment of lines with section tags
/// depends on the data, and drops blank lines that were meant.
constexpr char kLineBreak = '\x1e';

std::string load(const std::filesystem::path& path) {
  // A line such as "  {{#a}}{{^b}}  " is cut down to its tags and gets no line break, so its
  // indentation vanishes too.
  static const std::regex kStandaloneTags(R"(\s*((\{\{[#^/!>][^}]*\}\})+)\s*)");
  std::ifstream file(path);
  std::string text;
  for (std::string line; std::getline(file, line);) {
    std::smatch match;
    text += std::regex_match(line, match, kStandaloneTags) ? match.str(1) : line + kLineBreak;
  }
  return text;
}

class StrictContext : public mustache::basic_context<std::string> {
 public:
  // The name and the texts are kept by reference and must outlive the context.
  StrictContext(const std::string& name, const Data& data, const std::map<std::string, Data>& texts)
      : m_name(name), m_scopes(&data), m_texts(texts) {}

  void push(const Data* data) override { m_scopes.push(data); }
  void pop() override { m_scopes.pop(); }

  const Data* get(const std::string& key) const override {
    if (const Data* data = m_scopes.get(key)) return data;
    fail("there is no value for " + quoted(key));
  }

  const Data* get_partial(const std::string& name) const override {
    if (!m_texts.contains(name)) fail("there is no template " + quoted(name));
    return &m_texts.at(name);
  }

  [[noreturn]] void fail(const std::string& message) const {
    throw std::runtime_error(m_name + ".mustache: " + message);
  }

 private:
  const std::string& m_name;
  mustache::context<std::string> m_scopes;
  const std::map<std::string, Data>& m_texts;
};

}  // namespace

Templates::Templates(const std::filesystem::path& directory) {
  for (const auto& file : std::filesystem::recursive_directory_iterator(directory)) {
    if (file.path().extension() != ".mustache") continue;
    // Only the last extension goes: "class/Class.h.mustache" is stored as "class/Class.h".
    m_texts.emplace(file.path().lexically_relative(directory).replace_extension(), load(file));
  }
}

std::string Templates::fill(const std::string& name, const Data& data) const {
  StrictContext context(name, data, m_texts);
  mustache::mustache parsed(context.get_partial(name)->string_value());
  parsed.set_custom_escape([](const std::string& text) { return text; });
  mustache::basic_context<std::string>& base = context;
  std::string text = parsed.is_valid() ? parsed.render(base) : "";
  // A template that does not parse is never rendered; its parse error is thrown with the
  // template's name.
  if (!parsed.is_valid()) context.fail(parsed.error_message());
  std::replace(text.begin(), text.end(), kLineBreak, '\n');
  return text;
}

}  // namespace modelgen
