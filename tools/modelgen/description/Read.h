// From the YAML files to a description whose names are not linked yet.
#pragma once

#include <filesystem>

#include "description/Description.h"

namespace modelgen {

/// Reads `metamodel/` below the project's `root`. Throws `DescriptionError`.
Description read(const std::filesystem::path& root);

}  // namespace modelgen
