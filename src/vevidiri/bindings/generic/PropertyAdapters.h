// The host properties over attributes, elements, lists of elements and collections.
#pragma once

#include <memory>

#include "vevidiri/bindings/generic/ReflectedProperty.h"

namespace kd::zero::hb {

using HostProperty = std::unique_ptr<hobj::HCSPropInfo>;

HostProperty adaptAttribute(const ReflectedProperty& property);
HostProperty adaptElement(const ReflectedProperty& property);
/// Assigning replaces all elements in one transaction.
HostProperty adaptElementList(const ReflectedProperty& property);
/// Read-only; its value is a collection object.
HostProperty adaptCollection(const ReflectedProperty& property);

}  // namespace kd::zero::hb
