// How native code describes a property to the host.
#pragma once

#include <cstdint>

#include "hobj/Access.h"
#include "hobj/Fwd.h"
#include "hobj/TypeRepository.h"

namespace hobj {

/// The answers that do not follow from the attribute word are constant.
class FUNDIX_EXPORT HCSPropInfo {
 public:
  virtual ~HCSPropInfo() = default;

  virtual const char* getName() const = 0;
  virtual const char* getDescription() const = 0;
  // Follows an override of getDescription unless it is overridden itself.
  virtual const char* getDetailedDescription() const { return getDescription(); }
  virtual const void* getAuxiliaryData() const { return nullptr; }
  virtual HCSDataTypePtr getDataType() const = 0;
  virtual int getGetAccess() const { return accessLevel(getAttributeWord(), 20); }
  // Goes through the virtual getGetAccess, so overriding that one changes both answers.
  virtual HCSExtendedAccess getExtendedGetAccess() const { return {.level = getGetAccess()}; }
  // Reads the same word as getGetAccess, but from position 23 instead of 20.
  virtual int getSetAccess() const { return accessLevel(getAttributeWord(), 23); }
  virtual HCSExtendedAccess getExtendedSetAccess() const { return {.level = getSetAccess()}; }
  // The number in a flag's name is its bit position. A word of 5, binary 101, sets isFlag0 and
  // isFlag2 but not isFlag1.
  virtual bool isFlag0() const { return bit(0); }
  virtual bool hasInternalDefault() const { return false; }
  virtual bool isFlag1() const { return bit(1); }
  virtual bool isFlag2() const { return bit(2); }
  virtual bool isFlag3() const { return bit(3); }
  virtual bool isFlag4() const { return bit(4); }
  virtual bool isFlag5() const { return bit(5); }
  virtual bool isFlag6() const { return bit(6); }
  virtual bool isWarnOnCopyError() const { return false; }
  virtual bool isFlag7() const { return bit(7); }
  virtual bool isFlag8() const { return bit(8); }
  virtual bool isFlag9() const { return bit(9); }
  virtual bool isFlag10() const { return bit(10); }
  // Inverted, unlike the numbered flags: a word of 0 means visible, and a word of 2048, which is
  // bit 11, means hidden.
  virtual bool isVisible() const { return !bit(11); }
  virtual bool isNeverAmbiguous() const { return false; }
  virtual double getPartialMatchPriority() const { return 1.0; }
  virtual bool isFlag12() const { return bit(12); }
  virtual bool isFlag13() const { return bit(13); }
  virtual bool isFlag14() const { return bit(14); }
  virtual bool isWeakReference() const { return false; }
  /// The value owns its contents, so it need not be handed back.
  virtual HCSValue getHostValue(HCSInterface& object) const = 0;
  virtual void setHostValue(HCSInterface& object, const HCSValue& value) const = 0;
  virtual bool isFlag15() const { return bit(15); }
  virtual bool isDestructible() const { return true; }

  // Asked anew for each answer derived from it, so it must keep returning the same word for those
  // answers to agree.
  virtual std::uint32_t getAttributeWord() const = 0;
  // Stays true whatever the word holds, unless a subclass overrides it.
  virtual bool hasSetter() const { return true; }

 private:
  // The shift binds tighter than the mask, so 2048 at position 11 gives 1 & 1, which is true.
  // Positions must lie between 0 and 31.
  bool bit(int position) const { return (getAttributeWord() >> position & 1U) != 0; }
};

}  // namespace hobj
