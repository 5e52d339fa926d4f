// A value of a data type as a set of boxed fields, for code that does not know the C++ type.
#pragma once

#include <unordered_map>

#include "kd/zero/Value.h"

namespace kd::zero {

struct FUNDIX_EXPORT ReflectiveDataType {
  /// Boxes it with the reflective flag. That value can be read as the C++ type.
  Value toValue() const;
  /// Boxes the C++ value, whose other fields have their defaults. Empty if the type has no
  /// serializer; otherwise raises what that raises for a wrong field.
  zqboost::optional<Value> toNonReflectiveDataTypeValue() const;

  bool operator==(const ReflectiveDataType&) const = default;

  meta::DataType type;
  std::unordered_map<meta::Property, Value> fields;
};

}  // namespace kd::zero
