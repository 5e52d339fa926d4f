#include "render/Output.h"

#include "render/Layout.h"

namespace modelgen {
namespace {

const std::string kCodeMark = "// Generated from ";
const std::string kMarkdownMark = "<!-- Generated from ";
const std::string kWarning = " by scripts/generate. Do not edit.";

}  // namespace

void Output::add(const std::string& path, const std::string& templateName, const Element& source,
                 const Fields& fields) {
  const std::string origin = source.location.file + kWarning;
  const std::string body = m_templates.fill(templateName, fields);
  const std::string text = path.ends_with(".md") ? kMarkdownMark + origin + " -->\n" + body
                                                 : kCodeMark + origin + "\n" + layOut(body);
  require(m_files.emplace(path, text).second, source.location, quoted(path) + " is made twice");
}

bool marksGeneratedFile(std::string_view firstLine) {
  return (firstLine.starts_with(kCodeMark) || firstLine.starts_with(kMarkdownMark)) &&
         firstLine.find(kWarning) != std::string_view::npos;
}

}  // namespace modelgen
