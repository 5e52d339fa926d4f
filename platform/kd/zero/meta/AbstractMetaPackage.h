// The base of a library's metamodel object: makes its elements in the registry's model.
#pragma once

#include <string>
#include <string_view>

#include "kd/zero/meta/MetaRegistry.h"

namespace kd::zero::meta {

/// The caller holds the registry's mutex and a thaw. A text that is no UUID raises `InvalidValue`.
class FUNDIX_EXPORT AbstractMetaPackage {
 public:
  Package createPackage(std::u16string_view name, std::u16string_view uri) const;
  Class createClass(std::u16string_view name, std::string_view dottedName, bool isAbstract,
                    std::string_view uuid) const;
  DataType createDataType(std::u16string_view name, std::string_view dottedName,
                          std::string_view uuid) const;
  Enum createEnum(std::u16string_view name, std::string_view uuid) const;
  EnumLiteral createEnumLiteral(std::u16string_view name, std::int32_t value,
                                std::string_view uuid) const;
  Property createProperty(std::u16string_view name, ValueFlags multiplicity, bool isComposite,
                          std::string_view uuid) const;
  Operation createOperation(std::u16string_view name, const Uuid& uuid) const;

  void setPropertyIndex(const Property& property, std::int32_t index) const;
  void registerRootPackage(const Package& package) const;
  void unregisterRootPackage(std::u16string_view uri) const;
};

}  // namespace kd::zero::meta
