// The names that the class system's headers share.
#pragma once

#include "fundix/Export.h"
#include "qx/Fwd.h"

namespace hobj {

class FUNDIX_EXPORT HCSClass;
class FUNDIX_EXPORT HCSClassInfo;
class FUNDIX_EXPORT HCSInterface;
class FUNDIX_EXPORT HCSPackage;

/// What crosses between host code and native code. It owns its contents.
using HCSValue = qxArray;

/// The host code on whose behalf a call is made.
class FUNDIX_EXPORT HCSClient {};

}  // namespace hobj
