// The two functions that the host calls by name.
#pragma once

#include "fundix/Export.h"

extern "C" {

/// Registers the library's host packages: on the first call that succeeds, and on every call
/// while the host is in its storage mode. Errors pass to the caller.
FUNDIX_EXPORT void KrInitialize_vevidiri_config_datamodel();

/// Does nothing. What must be withdrawn is withdrawn when the library is unloaded.
FUNDIX_EXPORT void KrTerminate_vevidiri_config_datamodel();
}
