// A host with the library loaded as a plug-in, and one model. These tests do not link the library.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "hobj/Host.h"
#include "support/ErrorId.h"

void PrintTo(const qxArray& array, std::ostream* out);

namespace host_test {

using hobj::Host;
using support::errorIdOf;
using Fields = std::vector<qxArray::Field>;

inline const std::string kInvalidHandle = "KORVA:class:InvalidHandle";
inline const std::string kInvalidValue = "kd0:messages:InvalidValue";
inline const std::string kCannotCast = "kd0:messages:CannotCastIncompatibleTypes";
inline const std::string kCannotAdd = "kd0:messages:CannotAddIncompatibleTypes";
inline const std::string kUniqueness = "kd0:messages:UniquenessConstraint";

inline const std::vector<std::string> kPackages = {
    "vevidiri.internal.config.data", "vevidiri.internal.config.expr",
    "vevidiri.internal.config.runtime", "vevidiri.internal.config.schema", "vevidiri.internal.ext"};

inline qxArray init(Fields fields) { return qxArray::structure(std::move(fields)); }

class HostFixture : public testing::Test {
 protected:
  HostFixture();
  /// Expects that the host has given back every reference and that every array is freed.
  ~HostFixture() override;

  /// The dotted name of a class of the library or of its siblings.
  const std::string& dotted(const std::string& name) const { return m_dotted.at(name); }
  /// The dotted names of the library's classes, enumerations and value classes.
  std::vector<std::string> allClasses() const;

  /// A new element in `model`.
  qxArray make(const std::string& name, Fields fields = {}) const;
  /// A new value object.
  qxArray valueOf(const std::string& name, const Fields& fields = {}) const;
  qxArray literal(const std::string& enumeration, std::string_view name) const;
  /// What the collection object of a property holds.
  qxArray entries(const qxArray& owner, std::string_view property) const;
  bool exists(const qxArray& uuid) const;

  Host host;
  qxArray model;

 private:
  std::map<std::string, std::string> m_dotted;
};

}  // namespace host_test
