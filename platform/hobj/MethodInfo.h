// How native code describes a method to the host. The answers here are the defaults.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "hobj/Access.h"
#include "hobj/Fwd.h"
#include "hobj/HostAllocated.h"

namespace hobj {

/// The host checks the number of inputs against this, and leaves their classes to the method.
struct HCSMethodSignature {
  std::string argumentNames = {};
  /// Empty for a method without a result.
  std::string outputType = {};
  std::vector<std::string> inputTypes = {};
  /// How many of the last inputs a caller may leave out.
  std::size_t optionalInputCount = 0;
};

/// A method with its class's short name is the constructor.
class FUNDIX_EXPORT HCSMethodInfo : public HostAllocated {
 public:
  virtual ~HCSMethodInfo() = default;

  virtual const char* getName() const = 0;
  virtual const char* getDescription() const { return nullptr; }
  virtual bool isLookupScope() const { return true; }
  virtual const char* getDetailedDescription() const { return nullptr; }
  virtual int getMemberAccess() const { return 0; }
  virtual HCSExtendedAccess getExtendedAccess() const { return {.level = getMemberAccess()}; }
  virtual const HCSMethodSignature& getMethodSignature() const = 0;
  /// `outputs` has room for one value, or is null when the caller wants none. A constructor finds
  /// the object under construction there.
  virtual void invoke(const HCSClient* client, int& outputCount, HCSValue* outputs, int inputCount,
                      const HCSValue* inputs) const = 0;
  virtual bool isFirstArgDispatch() const { return true; }
  virtual bool isStatic() const { return false; }
  virtual bool isAbstract() const { return false; }
  virtual bool isSealed() const { return false; }
  virtual bool isVisible() const { return true; }
  virtual bool isDestructible() const { return true; }
  virtual bool isLocked() const { return true; }
  virtual bool isExplicit() const { return false; }
  virtual bool doesMethodOverrideAllSignatures() const { return false; }

  /// The word that the answers above come from, if there is one.
  virtual std::uint32_t getAttributeWord() const { return 0; }
};

}  // namespace hobj
