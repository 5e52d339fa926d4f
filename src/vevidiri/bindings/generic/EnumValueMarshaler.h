// The marshaler of an enumeration, as far as it need not know the C++ type.
#pragma once

#include <cstdint>

#include "kd/zero/hb/ValueMarshaler.h"

namespace kd::zero::hb {

/// Takes literals of the enumeration's host class, and text through the host's conversion to that
/// class. Anything else, and text while there is no conversion, raises
/// `CannotCastIncompatibleTypes`.
class FUNDIX_EXPORT EnumValueMarshaler : public ValueMarshaler {
 public:
  qxArray fromValueVector(const std::vector<Value>& values) const override;
  qxArray toQxArrayTyped(const Value& value) const override;
  /// Refuses more than one literal.
  Value fromQxArrayTyped(const qxArray& array) const override;
  std::vector<Value> toValueVector(const qxArray& array) const override;
  bool isCorrectType(const qxArray* array) const override;

 protected:
  using ValueMarshaler::ValueMarshaler;

 private:
  qxArray literalsOfText(const qxArray& text) const;
};

}  // namespace kd::zero::hb
