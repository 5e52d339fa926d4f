// What an array needs to know of the objects that it holds. The class system supplies them.
#pragma once

#include <memory>
#include <utility>

#include "fundix/Export.h"

namespace qx {

class FUNDIX_EXPORT Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  /// A separate copy of a value object. A handle object, which is shared, answers null.
  virtual std::shared_ptr<Object> duplicate() const = 0;
  /// The same handle object, or a value object with an equal value.
  virtual bool isEqualTo(const Object& other) const = 0;
};

/// One element of an object array. Copying it shares a handle object and copies a value object.
class ObjectRef {
 public:
  /// `object` is not null.
  explicit ObjectRef(std::shared_ptr<Object> object) noexcept : m_object(std::move(object)) {}
  ObjectRef(const ObjectRef& other) : m_object(other.m_object->duplicate()) {
    if (!m_object) m_object = other.m_object;
  }
  ObjectRef(ObjectRef&&) noexcept = default;
  ObjectRef& operator=(const ObjectRef& other) { return *this = ObjectRef(other); }
  ObjectRef& operator=(ObjectRef&&) noexcept = default;
  ~ObjectRef() = default;

  Object& operator*() const noexcept { return *m_object; }
  bool operator==(const ObjectRef& other) const { return m_object->isEqualTo(*other); }

 private:
  std::shared_ptr<Object> m_object;
};

}  // namespace qx
