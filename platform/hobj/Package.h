// The host's tree of packages, which holds its classes.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "hobj/Fwd.h"
#include "hobj/Interned.h"
#include "hobj/PackageInfo.h"

namespace hobj {

/// A package lasts as long as the process. Adding a name again replaces the description: the
/// package initialises anew on its next need, and its classes and their objects stay valid.
class FUNDIX_EXPORT HCSPackage {
 public:
  /// Null if there is none. The null name gives the root, which holds the built-in classes.
  static HCSPackage* getPackage(HCSInternedBase dottedName);
  /// The packages other than the root, in the order in which they were last added.
  static std::vector<HCSPackage*> getPackages();
  /// Adds a package at the top of the tree.
  static void addPackage(std::unique_ptr<HCSPackageInfo> info);

  HCSPackage(const HCSPackage&) = delete;
  HCSPackage& operator=(const HCSPackage&) = delete;

  HCSInternedBase getInternedName() const noexcept { return m_name; }
  std::shared_ptr<const HCSPackageInfo> getInfo() const;

  void addSubPackage(std::unique_ptr<HCSPackageInfo> info);
  /// Adding a name again replaces the description.
  void addClass(std::unique_ptr<HCSClassInfo> info);
  /// The classes in the order in which they were first added. Initialises the package.
  std::vector<HCSClass*> getClasses();
  /// Null if there is none. Initialises the package.
  HCSClass* findClass(HCSInternedBase dottedName);

  /// Destroys the descriptions of the package and of its classes, whose code is about to go. The
  /// host knows neither until they are added again. Packages below this one stay.
  void withdraw() noexcept;

 private:
  explicit HCSPackage(HCSInternedBase name) : m_name(name) {}

  static std::vector<HCSPackage*>& all();
  static HCSPackage& root();
  HCSInternedBase qualify(std::string_view name) const;
  void initialize();

  HCSInternedBase m_name;
  std::shared_ptr<HCSPackageInfo> m_info;
  bool m_initialized = false;
  std::vector<HCSClass*> m_classes;
};

}  // namespace hobj
