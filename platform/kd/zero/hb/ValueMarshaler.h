// A marshaler converts the values of one type between boxed values and host arrays.
#pragma once

#include <string>
#include <vector>

#include "hobj/Interned.h"
#include "kd/zero/AbstractPrimitiveCollection.h"
#include "kd/zero/Value.h"
#include "qx/Array.h"

namespace kd::zero::hb {

/// An empty array of the named type: characters for the text type, else objects or literals.
FUNDIX_EXPORT qxArray createEmptyHostValue(hobj::HCSInternedBase typeName);

/// The versions here serve types whose values are host objects. A value or an array that is not of
/// the type raises `CannotCastIncompatibleTypes`. Marshalers are immutable, so thread-safe.
class FUNDIX_EXPORT ValueMarshaler {
 public:
  virtual ~ValueMarshaler() = default;

  virtual void initializeDependencies() const {}

  virtual qxArray fromCollection(const AbstractPrimitiveCollection& collection) const;
  virtual qxArray fromValueVector(const std::vector<Value>& values) const;
  /// Of a single or an empty value.
  virtual qxArray toQxArrayTyped(const Value& value) const = 0;
  /// Of a value of any kind.
  virtual qxArray toQxArray(const Value& value) const;

  /// A single value, or an empty one for an empty array.
  virtual Value fromQxArrayTyped(const qxArray& array) const = 0;
  /// The same, but `toSequenceValue` for an array of several values.
  virtual Value fromQxArray(const qxArray& array) const;
  virtual std::vector<Value> toValueVector(const qxArray& array) const;
  /// A boxed `std::vector` and a boxed `std::set`. These versions refuse: the framework itself
  /// boxes no containers.
  virtual Value toSequenceValue(const qxArray& array) const;
  virtual Value toSetValue(const qxArray& array) const;

  virtual std::string getHostClassName() const { return std::string(m_hostClass.text()); }
  virtual bool isCorrectType(const qxArray* array) const;
  const meta::Type& getType() const noexcept { return m_type; }

 protected:
  /// The empty `hostClassName` stands for the type's dotted name.
  ValueMarshaler(const meta::Type& type, std::string_view hostClassName);

  hobj::HCSInternedBase hostClass() const noexcept { return m_hostClass; }
  /// Raises `CannotCastIncompatibleTypes` with the host class name.
  [[noreturn]] void refuse() const;

 private:
  meta::Type m_type;
  hobj::HCSInternedBase m_hostClass;
};

}  // namespace kd::zero::hb
