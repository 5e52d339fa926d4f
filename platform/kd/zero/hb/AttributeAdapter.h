// How the value of one single or optional attribute crosses to the host and back: the same for a
// property of an element, a field of a value object and a field of an initialiser structure.
#pragma once

#include "hobj/TypeRepository.h"
#include "kd/zero/hb/MetaMarshalerRegistry.h"

namespace kd::zero::hb {

class FUNDIX_EXPORT AttributeAdapter {
 public:
  explicit AttributeAdapter(const meta::Property& attribute);

  /// The type that the host converts a value to before `fromHost` sees it.
  hobj::HCSDataTypePtr hostType() const noexcept { return m_hostType; }

  qxArray toHost(const Value& value) const { return m_marshaler->toQxArrayTyped(value); }
  /// Reads the first element only. An empty array unsets an optional value other than a text, and
  /// is the literal 0 of an enumeration. What is no literal of an enumeration raises
  /// `InvalidValue`.
  Value fromHost(const qxArray& array) const;

 private:
  Value literalFromHost(const qxArray& array) const;

  MetaMarshalerRegistry::Marshaler m_marshaler;
  hobj::HCSDataTypePtr m_hostType;
  bool m_optional;
};

}  // namespace kd::zero::hb
