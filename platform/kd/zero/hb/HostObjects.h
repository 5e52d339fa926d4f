// How models, classes and elements become host objects, and host objects become them again.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "hobj/Objects.h"
#include "kd/zero/meta/Elements.h"

namespace kd::zero::hb {

inline constexpr std::string_view kModelClass = "kd.zero.Model";
inline constexpr std::string_view kMetaClassClass = "kd.zero.meta.Class";

/// The number of elements of a host array: the product of its dimensions.
inline std::uint64_t hostArrayNumel(const qxArray& array) noexcept { return array.size(); }

/// The element's own name, as 8-bit text.
FUNDIX_EXPORT std::string memberNameOf(const meta::NamedElement& element);
/// The dotted name, under which the host knows the type.
FUNDIX_EXPORT hobj::HCSInternedBase hostNameOf(const meta::Type& type);

// Each binding that these make holds one reference, which the host class gives back.

FUNDIX_EXPORT qxArray announceModel(const Model& model);
FUNDIX_EXPORT qxArray announceMetaClass(const meta::Class& type);
/// Under its own class, dead or alive. No element gives an empty array of `declaredType`.
FUNDIX_EXPORT qxArray announceElement(const ModelElement& element, const meta::Type& declaredType);
/// One row, in order. No elements give an empty array of `declaredType`.
FUNDIX_EXPORT qxArray announceElements(const std::vector<ModelElement>& elements,
                                       const meta::Type& declaredType);

// These answer an empty handle unless the array has such an object at that index.

FUNDIX_EXPORT Model extractModel(const qxArray& array);
FUNDIX_EXPORT meta::Class extractMetaClass(const qxArray& array);
FUNDIX_EXPORT ModelElement extractElement(const qxArray& array, hobj::HCSInternedBase className,
                                          std::size_t index = 0);

/// The element behind `object`, or an empty handle if it is none of the named class.
inline ModelElement castSelf(const hobj::HCSInterface& object, hobj::HCSInternedBase className) {
  return ModelElement(static_cast<ModelElement::Impl*>(object.castToClass(className)));
}

template <ElementHandle T>
T castSelf(const hobj::HCSInterface& object) {
  return uncheckedCast<T>(castSelf(object, hostNameOf(T::metaClass())));
}

template <ElementHandle T>
T extractElement(const qxArray& array) {
  return uncheckedCast<T>(extractElement(array, hostNameOf(T::metaClass())));
}

// What host code offers to a property of class `type`. A dead element raises "InvalidHandle".

/// The first element, or none of an empty array. Else `CannotCastIncompatibleTypes`.
FUNDIX_EXPORT ModelElement requireElement(const qxArray& array, const meta::Type& type);
/// All elements. Anything else among them raises `CannotAddIncompatibleTypes`.
FUNDIX_EXPORT std::vector<ModelElement> requireElements(const qxArray& array,
                                                        const meta::Type& type);

}  // namespace kd::zero::hb
