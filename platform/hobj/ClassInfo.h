// How native code describes a class to the host. The answers here are the defaults.
#pragma once

#include "hobj/Fwd.h"
#include "hobj/HostAllocated.h"

namespace hobj {

class FUNDIX_EXPORT HCSClassInfo : public HostAllocated {
 public:
  virtual ~HCSClassInfo() = default;

  virtual const char* getName() const = 0;
  virtual const char* getFullName() const = 0;
  virtual const char* getDetailedName() const = 0;
  virtual int getAccess() const { return 0; }
  /// Called when the host first needs the members of `hostClass`.
  virtual void defineMembers(HCSClass& hostClass, const HCSClient* client) = 0;
  /// The live default value of a new value object; null for other kinds of class.
  virtual void* allocateInstance() const = 0;
  /// Called with the native object, which may be null, when its host object goes.
  virtual void releaseInstance(void* instance) const noexcept = 0;
  virtual void updateInstance(void* /*instance*/) const {}
  virtual bool isFactoryClass() const { return false; }
  virtual bool isHidden() const { return false; }
  virtual bool isCompatibleInexactProperties() const { return false; }
  virtual bool isFullNameDisplayed() const { return false; }
  virtual bool isHandleClass() const = 0;
  virtual bool isHandleCompatible() const { return false; }
  virtual bool isEnumeration() const { return false; }
  virtual int getConnectAccess() const { return 0; }
  virtual int getConnectivity() const { return 0; }
  virtual bool areChildrenSaved() const { return true; }
  virtual bool isAbstract() const { return false; }
  virtual bool useClassDefaultsOnLoad() const { return false; }
  virtual bool isSealed() const { return false; }
  virtual bool isPropertyTruncationAllowed() const { return false; }
  virtual bool isConstructedOnLoad() const { return true; }
  virtual bool arePropertiesCaseInsensitive() const { return false; }
  virtual bool isInstanceLeaf() const { return (getConnectivity() & ~2) == 0; }
  virtual bool isDestructible() const { return true; }
  virtual bool isLocked() const { return true; }
  virtual const void* getModule() const { return nullptr; }
  virtual bool areClassFunctionsAllowed() const { return false; }
  virtual bool areExtensionMethodsAllowed() const { return false; }
  virtual bool usesRootRecords() const { return false; }
  virtual bool doEventsHaveSeparateNamespace() const { return false; }
  virtual bool doesInexactPropertyNameIssueWarning() const { return false; }
  virtual bool usesCustomChildrenList() const { return false; }
  virtual int getArrayNature() const { return 0; }
  virtual void classIsAbstract() {}
  virtual bool allowInstanceUpdates() const { return false; }
  virtual bool isIDConsistent() const { return false; }

  // What the host needs to copy and compare the objects of a value class.
  virtual void copyInstance(void* /*to*/, const void* /*from*/) const {}
  virtual bool areInstancesEqual(const void* one, const void* other) const { return one == other; }
};

}  // namespace hobj
