// The Mustache templates of a directory, by name: "Enumeration.h" is Enumeration.h.mustache.
//
// Nothing is escaped. A line that holds only a section tag, a comment or a partial leaves no line
// of its own. A name that the data lacks is an error, also in a section tag.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "render/Data.h"

namespace modelgen {

class Templates {
 public:
  explicit Templates(const std::filesystem::path& directory);

  /// Throws `std::runtime_error` for a fault in the template.
  std::string fill(const std::string& name, const Data& data) const;

 private:
  std::map<std::string, Data> m_texts;
};

}  // namespace modelgen
