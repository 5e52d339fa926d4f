/*
 * Lays out code in three steps: surplus lines are dropped, blocks of includes sorted, and wide
 * lines broken. It looks at the text of single lines and their neighbours and does not parse C++,
 * so templates must keep to the shapes that the helpers recognise. For instance, the closing brace
 * of a namespace needs its `// namespace` comment, or the blank line before it is lost.
 */
#include "render/Layout.h"

#include <algorithm>
#include <limits>
#include <sstream>
#include <vector>

#include <boost/algorithm/string/trim.hpp>

namespace modelgen {
namespace {

using Lines = std::vector<std::string>;

constexpr std::size_t kWidth = 100;
constexpr std::size_t kNowhere = std::string::npos;

std::size_t indentOf(const std::string& line) { return line.find_first_not_of(' '); }
bool isInclude(const std::string& line) { return line.starts_with("#include"); }

bool isAccessLabel(const std::string& line) {
  const std::string text = boost::trim_copy(line);
  return text == "public:" || text == "protected:" || text == "private:";
}

// Blank lines after such a line are dropped. Namespaces are left out so that their content can be
// set off by a blank line.
bool opensBlock(const std::string& line) {
  return isAccessLabel(line) || (line.ends_with('{') && !line.starts_with("namespace"));
}

bool closesBlock(const std::string& line) {
  return boost::trim_copy(line).starts_with('}') && line.find("// namespace") == kNowhere;
}

Lines tidyLines(const std::string& code) {
  Lines lines;
  std::istringstream stream(code);
  for (std::string line; std::getline(stream, line);) {
    boost::trim_right(line);
    if (line.empty() && (lines.empty() || lines.back().empty() || opensBlock(lines.back())))
      continue;
    // A label directly before a closing brace or another label has an empty section. For a blank
    // line, `private:` and `};`, the brace first removes the label here and then the blank line
    // below.
    if (!lines.empty() && isAccessLabel(lines.back()) &&
        (closesBlock(line) || isAccessLabel(line))) {
      lines.pop_back();
    }
    if (!lines.empty() && lines.back().empty() && closesBlock(line)) lines.pop_back();
    lines.push_back(line);
  }
  // One check is enough, as blank lines never follow each other in `lines`.
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

// Only adjacent includes are sorted together, so a blank line keeps two groups apart. `erase`
// returns a valid iterator behind the block, where the search goes on.
void sortIncludes(Lines& lines) {
  for (auto first = lines.begin(); first != lines.end();) {
    first = std::find_if(first, lines.end(), isInclude);
    const auto last = std::find_if_not(first, lines.end(), isInclude);
    std::sort(first, last);
    first = lines.erase(std::unique(first, last), last);
  }
}

/// How much a break before `line[at]` hurts, apart from its nesting; negative if there is none.
int breakPenalty(const std::string& line, std::size_t at) {
  const char before = line[at - 1];
  // Keeps `()` and `((` together. All other breaks are at a space, which `writeContinued` then
  // drops.
  if (before == '(' || before == '<') return line[at] == ')' || line[at] == '(' ? -1 : 2;
  if (line[at] != ' ') return -1;
  if (line.compare(at, 3, " : ") == 0) return 0;
  if (before == ',') return 1;
  if (before == '=') return 2;
  return before == '>' || before == '&' ? 3 : -1;
}

/// The least nested place within the width, and of those the last.
std::size_t findBreak(const std::string& line) {
  // The line must be wider than `kWidth`, since the loop looks at characters up to that position.
  std::size_t best = kNowhere;
  int bestCost = std::numeric_limits<int>::max();
  int depth = 0;
  bool inString = false;
  for (std::size_t at = 1; at <= kWidth; ++at) {
    const char c = line[at - 1];
    // Skips the escaped character, so that `\"` does not end a string.
    if (c == '\\') ++at;
    if (c == '"') inString = !inString;
    if (inString) continue;
    if (c == '(' || c == '{' || c == '<') ++depth;
    if (c == ')' || c == '}' || (c == '>' && at > 1 && line[at - 2] != '-')) --depth;
    const int penalty = breakPenalty(line, at);
    // Depth weighs most: a break after a comma inside one pair of parentheses costs 3 + 1 = 4, one
    // right after the opening parenthesis 3 + 2 = 5, and after a `<` at that depth 3 + 2 + 3 = 8.
    const int cost = 3 * depth + penalty + (c == '<' ? 3 : 0);
    // The distance of 12 avoids short stubs. It also exceeds the added margin of at most 4, so
    // each break shortens the rest and `writeContinued` comes to an end. With `<=`, the later of
    // two equal places wins.
    if (penalty >= 0 && at > indentOf(line) + 12 && cost <= bestCost) {
      best = at;
      bestCost = cost;
    }
  }
  return best;
}

// `lead` is the indentation and the comment sign, which each new line repeats. The space at the
// break stays and separates them from the text. A break must lie behind `lead` to make progress,
// so a word that is too long stays on a wide line.
void writeComment(std::string line, std::string& out) {
  const std::string lead = line.substr(0, line.find(' ', indentOf(line)));
  for (std::size_t at; line.size() > kWidth && (at = line.rfind(' ', kWidth)) > lead.size();) {
    out += line.substr(0, at) + '\n';
    line.replace(0, at, lead);
  }
  out += line + '\n';
}

void writeContinued(std::string line, std::string& out) {
  // Continued lines are indented by 4, or by 1 after an opening brace, which aligns them with the
  // content. The margin is computed once, so it does not grow with each break.
  const std::string margin(indentOf(line) + (line[indentOf(line)] == '{' ? 1 : 4), ' ');
  for (std::size_t at; line.size() > kWidth && (at = findBreak(line)) != kNowhere;) {
    out += line.substr(0, at) + '\n';
    line.replace(0, line.find_first_not_of(' ', at), margin);
  }
  out += line + '\n';
}

void write(const std::string& line, std::string& out) {
  if (line.size() <= kWidth) {
    out += line + '\n';
  } else if (line.compare(indentOf(line), 2, "//") == 0) {
    writeComment(line, out);
  } else if (const std::size_t body = line.find(" { "); body != kNowhere && line.ends_with("; }")) {
    const std::string margin(indentOf(line), ' ');
    write(line.substr(0, body + 2), out);
    // The 5 characters are the ` { ` before the body and the ` }` after it. In `f() { g(); }`,
    // `body` is 3 and the size 12, which leaves the 4 characters `g();`. The parts go through
    // `write` again because they may still be too wide.
    write(margin + "  " + line.substr(body + 3, line.size() - body - 5), out);
    write(margin + "}", out);
  } else {
    writeContinued(line, out);
  }
}

}  // namespace

// Tidying comes first, so that `sortIncludes` sees blocks without trailing spaces, which would
// hide repeats. Breaking comes last, as both earlier steps need whole lines.
std::string layOut(const std::string& code) {
  Lines lines = tidyLines(code);
  sortIncludes(lines);
  std::string out;
  for (const std::string& line : lines) write(line, out);
  return out;
}

}  // namespace modelgen
