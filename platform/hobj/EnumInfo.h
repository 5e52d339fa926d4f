// How native code describes an enumeration literal to the host.
#pragma once

#include "hobj/Fwd.h"

namespace hobj {

class FUNDIX_EXPORT HCSEnumInfo {
 public:
  virtual ~HCSEnumInfo() = default;

  virtual const char* getName() const = 0;
  virtual const char* getDescription() const { return nullptr; }
  virtual const char* getDetailedDescription() const { return nullptr; }
  /// The host never calls this from two threads at once.
  virtual const HCSValue& getLiteralValue() = 0;
  virtual bool isDestructible() const { return true; }
  virtual bool isHidden() const { return false; }
};

}  // namespace hobj
