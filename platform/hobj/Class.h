// A class of the host: its description, and the members that the description defines on first need.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "hobj/ClassInfo.h"
#include "hobj/EnumInfo.h"
#include "hobj/Interned.h"
#include "hobj/MethodInfo.h"
#include "hobj/PropInfo.h"

namespace hobj {

/// A class lasts as long as the process, whatever becomes of its description. Without one, using
/// it raises "UnknownClass". Every operation is thread-safe.
class FUNDIX_EXPORT HCSClass {
 public:
  using Property = std::shared_ptr<const HCSPropInfo>;
  /// Null for a method that is declared by its name alone.
  using Method = std::shared_ptr<const HCSMethodInfo>;
  using Literal = std::shared_ptr<HCSEnumInfo>;

  struct Member {
    std::string name;
    std::variant<Property, Method, Literal> info;
  };

  /// Null if there is none. Initialises the class's package.
  static HCSClass* getClass(HCSInternedBase dottedName);
  /// Raises "UnknownClass" if there is none.
  static HCSClass& requireClass(HCSInternedBase dottedName);

  HCSClass(const HCSClass&) = delete;
  HCSClass& operator=(const HCSClass&) = delete;

  HCSInternedBase getInternedName() const noexcept { return m_name; }
  /// The last component of the dotted name.
  std::string_view getClassName() const noexcept;
  std::shared_ptr<const HCSClassInfo> getInfo() const;

  // For `HCSClassInfo::defineMembers`. The superclass is looked up when it is first needed.
  void setSuperclass(HCSInternedBase dottedName);
  void addProperty(std::unique_ptr<HCSPropInfo> property);
  void addMethod(std::unique_ptr<HCSMethodInfo> method);
  void declareMethod(HCSInternedBase name);
  void addEnumValue(std::unique_ptr<HCSEnumInfo> literal);

  /// Null if there is none.
  HCSClass* getSuperclass();
  /// The class's own members, in the order of their definition.
  std::vector<Member> getMembers();
  // These raise "UnknownMember". Constructors are not inherited, and are not found as methods.
  Property getProperty(std::string_view name);
  Method getMethod(std::string_view name);
  Method getConstructor();
  HCSValue getLiteral(std::string_view name);

  /// Looks up every ancestor, so that `isA` can answer without a lock.
  void resolveAncestors();
  /// Whether this is the named class or, as far as the ancestors are resolved, derives from it.
  bool isA(HCSInternedBase dottedName) const noexcept {
    const HCSClass* each = this;
    while (each && each->m_name != dottedName) each = each->m_superclass;
    return each != nullptr;
  }

 private:
  friend class HCSPackage;

  explicit HCSClass(HCSInternedBase name) : m_name(name) {}

  void describe(std::shared_ptr<HCSClassInfo> info) noexcept;
  void define();
  template <class Info>
  const Info* findOwn(std::string_view name);
  [[noreturn]] void refuseMember(std::string_view name) const;

  const HCSInternedBase m_name;
  std::shared_ptr<HCSClassInfo> m_info;
  bool m_defined = false;
  std::vector<Member> m_members;
  HCSInternedBase m_superclassName;
  std::atomic<HCSClass*> m_superclass = nullptr;
};

}  // namespace hobj
