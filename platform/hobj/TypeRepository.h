// The types that properties declare, and the conversions that the host applies to reach them.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "hobj/Fwd.h"
#include "hobj/Interned.h"

namespace hobj {

inline constexpr std::string_view kAnyType = "any";
inline constexpr std::string_view kTextType = "HobjFactoryString scalar";
inline constexpr std::string_view kTextListType = "HobjFactoryString vector";
/// After a numeric class, the type of exactly one such number.
inline constexpr std::string_view kScalarSuffix = " scalar";
/// After an enumeration's name, the type that text assigned to a property is converted to.
inline constexpr std::string_view kPropertySuffix = " property";

class FUNDIX_EXPORT HCSDataType {
 public:
  explicit HCSDataType(HCSInternedBase name);

  HCSInternedBase name() const noexcept { return m_name; }

  /// What a property of this type is given in place of `value`; nothing if `value` goes as it is.
  /// A scalar type raises "ValueDoesNotFit" for all but one number that it holds exactly.
  std::optional<HCSValue> convert(const HCSValue& value) const;

 private:
  HCSInternedBase m_name;
  std::optional<HCSValue> (*m_convert)(HCSInternedBase type, const HCSValue& value);
};

/// Types last as long as the process.
using HCSDataTypePtr = const HCSDataType*;

class FUNDIX_EXPORT HCSTypeConverter {
 public:
  virtual ~HCSTypeConverter() = default;
  virtual HCSValue convert(const HCSValue& value) const = 0;
};

class FUNDIX_EXPORT HCSTypeRepository {
 public:
  static HCSDataTypePtr getDataType(std::string_view name);

  /// Null if there is none.
  static std::shared_ptr<const HCSTypeConverter> getConversion(HCSInternedBase from,
                                                               HCSInternedBase to);
  /// Replaces an earlier conversion between the same types.
  static void addConversion(HCSInternedBase from, HCSInternedBase to,
                            std::unique_ptr<HCSTypeConverter> converter);
};

}  // namespace hobj
