// The host class of an enumeration: a subclass of "int32" with one literal for each of the model's.
#pragma once

#include "hobj/factory/ClassInfo.h"
#include "kd/zero/meta/Handles.h"

namespace kd::zero::hb {

class FUNDIX_EXPORT KD0EnumInfo : public hobj::factory::HobjFactoryClassInfo {
 public:
  void defineMembers(hobj::HCSClass& hostClass, const hobj::HCSClient* client) final;
  void* allocateInstance() const final { return nullptr; }
  void releaseInstance(void*) const noexcept final {}
  bool isHandleClass() const final { return false; }
  bool isEnumeration() const final { return true; }
  bool isConstructedOnLoad() const final { return false; }

  /// Registers the conversions from "any" to the class, which the host must know by now.
  void addConversions() const;

 protected:
  explicit KD0EnumInfo(const meta::Enum& enumeration);

 private:
  meta::Enum m_enumeration;
};

}  // namespace kd::zero::hb
