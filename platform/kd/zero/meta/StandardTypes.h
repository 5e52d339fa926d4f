// The primitive types that every metamodel may use.
#pragma once

#include "kd/zero/meta/Handles.h"

namespace kd::zero::meta {

/// Safe to call from any thread, also while another holds the registry's mutex.
struct FUNDIX_EXPORT StandardTypes {
  static const PrimitiveType& booleanMeta();
  static const PrimitiveType& stringMeta();
  static const PrimitiveType& realMeta();
  static const PrimitiveType& integerMeta();
  static const PrimitiveType& integer64Meta();
  static const PrimitiveType& uinteger64Meta();
  static const PrimitiveType& unlimitedNaturalMeta();
  static const PrimitiveType& qxArrayMeta();
};

namespace internal {

inline const PrimitiveType& getStringType() { return StandardTypes::stringMeta(); }

}  // namespace internal
}  // namespace kd::zero::meta
