// How a proxy names the element that it stands for.
#pragma once

#include <string>

#include <boost/optional/optional.hpp>

#include "fundix/Boost.h"

namespace kd::zero {

struct ElementId {
  std::u16string uuid;       ///< In the canonical text form.
  std::u16string className;  ///< Qualified, with dots.

  bool operator==(const ElementId&) const = default;
};

struct ProxyId : ElementId {
  /// The identity of the target's model, present when that is not the proxy's own.
  zqboost::optional<std::u16string> model;

  bool operator==(const ProxyId&) const = default;
};

}  // namespace kd::zero
