// A proxy is a placeholder for an element that is not at hand.
#pragma once

#include "kd/zero/ModelElement.h"

namespace kd::zero {

/// A live element of the concrete class `type` that stands for the element named by `id`. It
/// belongs to `model`, but is neither announced nor found by UUID. Raises `InvalidValue` if `type`
/// is abstract, or `id` holds no UUID or names another class.
FUNDIX_EXPORT ModelElement createProxy(const Model& model, const meta::Class& type,
                                       const ProxyId& id);

template <ElementHandle T>
T createProxy(const Model& model, const ProxyId& id) {
  return uncheckedCast<T>(createProxy(model, T::metaClass(), id));
}

}  // namespace kd::zero
