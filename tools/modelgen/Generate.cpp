/*
 * Renders all files in memory from the project's description, then compares them with what is on
 * disk. Both the outdated and the obsolete files are determined before the first change, so an
 * error in the description, a template or the comparison leaves the project as it was. A first
 * line that marks a file as generated decides whether it may be replaced or removed.
 */
#include "Generate.h"

#include <fstream>
#include <ostream>
#include <set>
#include <sstream>

#include "description/Read.h"
#include "description/Resolve.h"
#include "renderers/Renderers.h"

namespace modelgen {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives the empty text. Binary mode matches `write`, so the
// comparison sees the exact bytes.
std::string contentOf(const fs::path& path) {
  std::ostringstream content;
  content << std::ifstream(path, std::ios::binary).rdbuf();
  return content.str();
}

bool isGenerated(const fs::path& path) {
  std::string firstLine;
  std::ifstream file(path);
  return std::getline(file, firstLine) && marksGeneratedFile(firstLine);
}

/// The generated files that an earlier run left in the top-level directories of `files`.
std::set<std::string> findObsolete(const fs::path& root, const Files& files) {
  std::set<fs::path> directories;
  // The first part of the path names the directory: "src/a/b.h" leads to a search of all of "src"
  // below the root.
  for (const auto& [path, text] : files) directories.insert(root / *fs::path(path).begin());
  std::set<std::string> obsolete;
  for (const fs::path& directory : directories) {
    if (!exists(directory)) continue;
    for (const auto& file : fs::recursive_directory_iterator(directory)) {
      const std::string path = file.path().lexically_relative(root);
      // Files without the mark are passed over, so hand-written ones can live in the same
      // directories.
      if (file.is_regular_file() && !files.contains(path) && isGenerated(file))
        obsolete.insert(path);
    }
  }
  return obsolete;
}

Files findOutdated(const fs::path& root, Files files) {
  // What remains is missing or differs; `files` is the function's own copy.
  std::erase_if(files,
                [&](const auto& file) { return contentOf(root / file.first) == file.second; });
  for (const auto& [path, text] : files) {
    if (exists(root / path) && !isGenerated(root / path)) {
      throw std::runtime_error(path + ": a hand-written file is in the way");
    }
  }
  return files;
}

void write(const fs::path& path, const std::string& text) {
  create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary);
  // Without the flush, a failure to write buffered text would only occur in the destructor, which
  // reports nothing.
  if (!(file << text << std::flush)) throw std::runtime_error(path.string() + ": cannot write");
}

Files render(const Options& options) {
  Description description = read(options.root);
  resolve(description);
  Output output(options.templates);
  for (const auto renderer : kRenderers) renderer(description, output);
  return output.files();
}

int synchronize(const Options& options, const Files& files, std::ostream& log) {
  const Files outdated = findOutdated(options.root, files);
  const std::set<std::string> obsolete = findObsolete(options.root, files);
  if (options.checkOnly) {
    for (const auto& [path, text] : outdated) log << path << ": out of date\n";
    for (const std::string& path : obsolete) log << path << ": no longer generated\n";
    // Obsolete files alone are enough to fail the check.
    return outdated.empty() && obsolete.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  for (const auto& [path, text] : outdated) write(options.root / path, text);
  for (const std::string& path : obsolete) fs::remove(options.root / path);
  log << files.size() << " files: " << outdated.size() << " written, " << obsolete.size()
      << " removed\n";
  return EXIT_SUCCESS;
}

}  // namespace

int generate(const Options& options, std::ostream& log) {
  try {
    // The argument is evaluated inside the try block, so errors from reading and rendering are
    // logged here too.
    return synchronize(options, render(options), log);
  } catch (const std::exception& error) {
    log << error.what() << '\n';
    return EXIT_FAILURE;
  }
}

}  // namespace modelgen
