// How native code describes a package to the host. The answers here are the defaults.
#pragma once

#include "hobj/Fwd.h"
#include "hobj/HostAllocated.h"

namespace hobj {

class FUNDIX_EXPORT HCSPackageInfo : public HostAllocated {
 public:
  virtual ~HCSPackageInfo() = default;

  /// The last component of the dotted name.
  virtual const char* getName() const = 0;
  virtual const char* getDescription() const { return nullptr; }
  virtual const char* getDetailedDescription() const { return nullptr; }
  virtual const void* getMethodSelector() const { return nullptr; }
  /// Called when the host first needs the classes of `package`.
  virtual void initializePackage(HCSPackage* /*package*/) {}
  virtual bool isDestructible() const { return true; }
  virtual bool isLocked() const { return true; }
  virtual const char* getSummaryLine() const { return nullptr; }
  virtual const char* getHelpText() const { return nullptr; }
};

}  // namespace hobj
