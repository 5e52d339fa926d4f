// The name of the host's array type, for code that only passes arrays on.
#pragma once

#include "fundix/Export.h"

struct FUNDIX_EXPORT qxArray_tag;
using qxArray = qxArray_tag;
