// The host's functions over arrays of objects and of enumeration literals.
#pragma once

#include <cstddef>
#include <memory>
#include <span>

#include "hobj/Interface.h"
#include "qx/Array.h"

/// Whether the host is in its storage mode, in which libraries register on every entry call.
FUNDIX_EXPORT bool omGetHobjUsingUSM() noexcept;
FUNDIX_EXPORT void omSetHobjUsingUSM(bool storageMode) noexcept;

/// Raises for an array of anything but objects, and for an index out of range.
inline hobj::HCSInterface& omGetArrayElement(const qxArray& array, std::size_t index) {
  return static_cast<hobj::HCSInterface&>(*array.object(index));
}

/// The native object of the named class at `index`; null if the array holds no such thing there.
inline void* omCastArrayElement(const qxArray& array, std::size_t index,
                                hobj::HCSInternedBase className) {
  const bool present = array.classID() == qxClassID::Object && index < array.size();
  return present ? omGetArrayElement(array, index).castToClass(className) : nullptr;
}

FUNDIX_EXPORT qxArray omCreateHOBJScalar(std::shared_ptr<hobj::HCSInterface> object);

/// An array of the named class, or of the named enumeration, with no elements.
FUNDIX_EXPORT qxArray omCreateHOBJEmpty(hobj::HCSInternedBase className);

/// One row of the objects of all `arrays`, of their nearest common class, else of
/// "korva.MixedArray".
FUNDIX_EXPORT qxArray omConcatenateObjects(std::span<const qxArray> arrays);

/// The literals of the named enumeration that have the values `int32s`.
inline qxArray omCreateBuiltinBasedArrayFromUnderlyingArray(hobj::HCSInternedBase className,
                                                            qxArray int32s) {
  return qxArray::enumeration(className.text(), std::move(int32s));
}

/// Runs the named class's constructor.
FUNDIX_EXPORT qxArray omConstructObjectWithClient(const hobj::HCSClient* client,
                                                  hobj::HCSInternedBase className,
                                                  std::span<const qxArray> inputs);

/// Runs `method`, if there are enough inputs, and answers its output, which starts as `output`.
FUNDIX_EXPORT qxArray omInvokeMethod(const hobj::HCSClient* client,
                                     const hobj::HCSMethodInfo& method,
                                     std::span<const qxArray> inputs, qxArray output = {});
