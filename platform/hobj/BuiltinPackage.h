// The root package, with the one built-in class that native classes derive from: "int32".
#pragma once

#include <memory>

#include "hobj/PackageInfo.h"

namespace hobj {

std::unique_ptr<HCSPackageInfo> makeBuiltinPackage();

}  // namespace hobj
