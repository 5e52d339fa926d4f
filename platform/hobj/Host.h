// What host code can do, as a C++ interface. Everything goes by name, through the descriptions
// that libraries have registered.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "hobj/Fwd.h"
#include "hobj/Library.h"
#include "qx/Array.h"

namespace hobj {

/// A member as host code sees it.
struct MemberSummary {
  enum class Kind { Constructor, Property, Method, Literal };

  std::string name;
  Kind kind;
  /// A property's type or a method's output type.
  std::string type = {};
  std::vector<std::string> inputTypes = {};
  std::uint32_t attributeWord = 0;
  bool writable = false;
  bool hidden = false;
};

struct ClassSummary {
  std::string superclass;
  bool abstract;
  bool hidden;
  /// The class's own members, in the order of their definition.
  std::vector<MemberSummary> members;
};

/// Errors are `fundix::core::except::IMsgIDException`s. The classes are those of the whole process:
/// a `Host` owns only the libraries it has loaded. All else may be called from several threads.
class FUNDIX_EXPORT Host : public HCSClient {
 public:
  using Inputs = std::vector<qxArray>;

  /// Loads a library and calls its entry point; the destructor unloads it. Drop every value that
  /// holds an object of its classes, every model with its elements and every error it raised
  /// before that.
  void load(const std::string& path);

  qxArray construct(std::string_view className, const Inputs& inputs = {}) const;
  qxArray literal(std::string_view enumeration, std::string_view name) const;

  qxArray get(const qxArray& object, std::string_view property) const;
  /// A value object is changed in place, so in `object` alone and in none of its copies.
  void set(const qxArray& object, std::string_view property, const qxArray& value) const;

  /// Calls a method of the class of `object`, which goes before `inputs` unless it is static.
  qxArray call(const qxArray& object, std::string_view method, Inputs inputs = {}) const;
  /// Calls a method of the named class with exactly these inputs.
  qxArray callStatic(std::string_view className, std::string_view method,
                     const Inputs& inputs = {}) const;

  /// One row of the objects of all `arrays`.
  static qxArray concatenate(const Inputs& arrays);
  /// The object at `index` of an object array.
  static qxArray objectAt(const qxArray& array, std::size_t index);

  /// The dotted names of a package's classes; none if there is no such package.
  std::vector<std::string> classes(std::string_view package) const;
  ClassSummary describe(std::string_view className) const;

 private:
  qxArray invoke(HCSClass& hostClass, std::string_view method, const qxArray* object,
                 Inputs inputs) const;

  std::vector<Library> m_libraries;
};

}  // namespace hobj
