/*
 * Wraps YAML nodes so that each value read is checked for its form and each error names a file and
 * line. An entry starts from a loaded file, and entries reached from it carry the file's name
 * along with their own line. Keyed access goes through `pairs`, which also refuses duplicate keys.
 */
#include "description/Entry.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "description/Numbers.h"

namespace modelgen {

bool isIdentifier(std::string_view text) {
  // The parameter is unsigned because std::isalnum is undefined for negative values, which a plain
  // char can have.
  const auto isWordCharacter = [](unsigned char c) { return std::isalnum(c) != 0 || c == '_'; };
  return !text.empty() && std::isalpha(static_cast<unsigned char>(text.front())) != 0 &&
         std::all_of(text.begin(), text.end(), isWordCharacter);
}

Entry::Entry(const YAML::Node& node, Location location)
    : m_node(node), m_location(std::move(location)) {}

Entry Entry::load(const std::filesystem::path& root, const std::string& file,
                  const Location& wantedAt) {
  require(is_regular_file(root / file), wantedAt, "there is no file " + quoted(file));
  try {
    return {YAML::LoadFile(root / file), {.file = file}};
  } catch (const YAML::Exception& error) {
    throw DescriptionError({file, std::max(error.mark.line + 1, 1)}, error.msg);
  }
}

// `place` may differ from `node`: `pairs` passes the key, so an error about a value points to the
// line of its key.
Entry Entry::at(const YAML::Node& node, const YAML::Node& place) const {
  return {node, {m_location.file, place.Mark().line + 1}};
}

std::string Entry::text() const {
  // A key with nothing after it holds a null node, not a scalar, and is refused here.
  require(m_node.IsScalar(), m_location, "expected a text");
  return m_node.Scalar();
}

std::string Entry::identifier() const {
  require(isIdentifier(text()), m_location, quoted(text()) + " is not a valid name");
  return text();
}

std::int32_t Entry::integer() const {
  const auto number = parseNumber<std::int32_t>(text());
  require(number.has_value(), m_location, quoted(text()) + " is not a 32-bit integer");
  return *number;
}

// Returns the position in `choices`, so callers depend on the order in which they list them.
std::size_t Entry::choice(std::initializer_list<std::string_view> choices) const {
  const auto* found = std::find(choices.begin(), choices.end(), text());
  std::string listed;
  for (const std::string_view choice : choices) listed.append(listed.empty() ? "" : ", ") += choice;
  require(found != choices.end(), m_location, quoted(text()) + " is not one of " + listed);
  return static_cast<std::size_t>(found - choices.begin());
}

std::vector<Entry> Entry::items() const {
  require(m_node.IsSequence(), m_location, "expected a list");
  std::vector<Entry> items;
  for (const YAML::Node& item : m_node) items.push_back(at(item, item));
  return items;
}

// Keeps the order of the file. Keys are compared as texts, so each must be a scalar.
std::vector<std::pair<Entry, Entry>> Entry::pairs() const {
  require(m_node.IsMap(), m_location, "expected keys and values");
  std::vector<std::pair<Entry, Entry>> pairs;
  std::set<std::string> seen;
  for (const auto& pair : m_node) {
    const Entry key = at(pair.first, pair.first);
    require(seen.insert(key.text()).second, key.location(), "duplicate key " + quoted(key.text()));
    pairs.emplace_back(key, at(pair.second, pair.first));
  }
  return pairs;
}

void Entry::allowKeys(const std::vector<std::string_view>& keys) const {
  for (const auto& [key, value] : pairs()) {
    require(std::find(keys.begin(), keys.end(), key.text()) != keys.end(), key.location(),
            "unknown key " + quoted(key.text()));
  }
}

// The node is const here, so looking up an absent key does not add it.
bool Entry::has(const std::string& key) const { return m_node.IsMap() && m_node[key].IsDefined(); }

Entry Entry::operator[](const std::string& key) const {
  for (const auto& [name, value] : pairs()) {
    if (name.text() == key) return value;
  }
  throw DescriptionError(m_location, "missing key " + quoted(key));
}

// An absent key means false. The position 1 stands for "true", and other spellings such as "yes"
// are errors.
bool Entry::flag(const std::string& key) const {
  return has(key) && (*this)[key].choice({"false", "true"}) == 1;
}

// An absent key gives an empty list, but a key that is present must hold a sequence.
std::vector<Entry> Entry::list(const std::string& key) const {
  return has(key) ? (*this)[key].items() : std::vector<Entry>{};
}

}  // namespace modelgen
