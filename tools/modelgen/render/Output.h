// The generated files, held in memory until all of them are made.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "render/Templates.h"

namespace modelgen {

/// Contents by path, relative to the project's root.
using Files = std::map<std::string, std::string>;

class Output {
 public:
  explicit Output(const std::filesystem::path& templates) : m_templates(templates) {}

  /// Makes the C++ or Markdown file `path` from a template. Its first line names the description
  /// file of `source`.
  void add(const std::string& path, const std::string& templateName, const Element& source,
           const Fields& fields);

  const Files& files() const { return m_files; }

 private:
  Templates m_templates;
  Files m_files;
};

/// Whether a file that starts with this line was made by `Output`.
bool marksGeneratedFile(std::string_view firstLine);

}  // namespace modelgen
