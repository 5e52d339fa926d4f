// A host package made from a dotted name. On its own it is only the parent of other packages.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "hobj/Package.h"
#include "kd/zero/meta/Handles.h"

namespace kd::zero::hb {

class ValueMarshaler;

class FUNDIX_EXPORT EmptyParentPackage : public hobj::HCSPackageInfo {
 public:
  /// Registering a type again replaces its marshaler.
  struct Registrar {
    static void registerTypeMarshaler(const meta::Type& type,
                                      std::unique_ptr<ValueMarshaler> marshaler);
    static void unregisterTypeMarshaler(const meta::Type& type) noexcept;
  };

  explicit EmptyParentPackage(std::string_view dottedName);

  const char* getName() const override { return m_name.c_str(); }

  /// Hands `package` to the host, after an empty package for each ancestor that the host lacks.
  static void registerPackage(std::unique_ptr<EmptyParentPackage> package);

 private:
  std::string m_name;
  std::string m_parentPath;
};

}  // namespace kd::zero::hb
