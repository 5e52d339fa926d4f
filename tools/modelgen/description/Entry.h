// One YAML mapping of the description, read strictly: every key is known, given once and of the
// right form, or a `DescriptionError` says where it is not.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <yaml-cpp/yaml.h>

#include "description/Error.h"

namespace modelgen {

/// A value at a known place.
class Entry {
 public:
  /// The content of `file`, which is relative to `root`. `wantedAt` is blamed if there is none.
  static Entry load(const std::filesystem::path& root, const std::string& file,
                    const Location& wantedAt);

  const Location& location() const { return m_location; }

  bool isNull() const { return m_node.IsNull(); }
  std::string text() const;
  /// A text that C++ and the host accept as a name.
  std::string identifier() const;
  std::int32_t integer() const;
  /// The position of the text among `choices`.
  std::size_t choice(std::initializer_list<std::string_view> choices) const;
  std::vector<Entry> items() const;

  /// The keys and values of a mapping, as written.
  std::vector<std::pair<Entry, Entry>> pairs() const;
  void allowKeys(const std::vector<std::string_view>& keys) const;
  bool has(const std::string& key) const;
  /// The value of a key that must be there.
  Entry operator[](const std::string& key) const;
  /// False if the key is absent.
  bool flag(const std::string& key) const;
  /// Empty if the key is absent.
  std::vector<Entry> list(const std::string& key) const;

 private:
  Entry(const YAML::Node& node, Location location);
  Entry at(const YAML::Node& node, const YAML::Node& place) const;

  YAML::Node m_node;
  Location m_location;
};

bool isIdentifier(std::string_view text);

}  // namespace modelgen
