// How enumeration values become host literals, and host literals or text become values again.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "hobj/Class.h"
#include "kd/zero/meta/Handles.h"
#include "qx/Array.h"

namespace kd::zero::hb {

FUNDIX_EXPORT qxArray toHostLiterals(hobj::HCSInternedBase className,
                                     const std::vector<std::int32_t>& values);

/// The values of an array of exactly that enumeration class, and none of any empty array. Else
/// nothing.
FUNDIX_EXPORT std::optional<std::vector<std::int32_t>> fromHostLiterals(
    hobj::HCSInternedBase className, const qxArray& array);

/// Converts text to the literals of that name or public identifier, and passes literals of the
/// enumeration through. Anything else raises `InvalidValue`.
class FUNDIX_EXPORT FromAnyAsStringTypeConverter final : public hobj::HCSTypeConverter {
 public:
  FromAnyAsStringTypeConverter(const hobj::HCSClass& hostClass, const meta::Enum& enumeration)
      : m_className(hostClass.getInternedName()), m_enumeration(enumeration) {}

  hobj::HCSValue convert(const hobj::HCSValue& value) const override;

 private:
  hobj::HCSInternedBase m_className;
  meta::Enum m_enumeration;
};

}  // namespace kd::zero::hb
