// Lays out generated C++, so that templates need not care how long a name is or whether a list is
// empty. It is done here because the output must not depend on the version of a formatter.
#pragma once

#include <string>

namespace modelgen {

/// Sorts each block of includes and drops its repeats, drops surplus blank lines and empty access
/// sections, and breaks comments and code that are wider than 100 columns.
std::string layOut(const std::string& code);

}  // namespace modelgen
