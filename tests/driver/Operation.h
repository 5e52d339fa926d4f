// An operation picks its arguments and gives back a step, which can be attempted more than once.
#pragma once

#include <functional>
#include <string_view>

#include "driver/Arguments.h"

namespace driver {

/// What an operation promises beyond keeping the invariants.
enum class Promise {
  NoChange,
  AllOrNothing,  ///< If it throws, nothing has changed. No element dies.
  Destruction,   ///< The same, but that elements die.
  Piecemeal,     ///< It is defined as several changes, each of which stands by itself.
  Lifecycle,     ///< It begins or ends a transaction or a model.
};

struct Step {
  /// Makes the call, and nothing else that allocates.
  std::function<void()> perform;
  /// Answers a new element for the roster, or an empty handle; whether or not `perform` threw.
  std::function<ModelElement()> made = {};
  /// Follows a `perform` that did not throw, when `World::now` is up to date.
  std::function<void()> verify = {};
  /// A refusal may leave what was made, without a container.
  bool mayOrphan = false;
};

struct Operation {
  std::string_view name;
  unsigned weight;
  Promise promise;
  Step (*plan)(Arguments&);
};

/// A step that is to create the element with this UUID in `model`.
Step creating(const Model& model, const Uuid& uuid, std::function<void()> perform);

inline void expect(bool condition, const char* complaint) {
  if (!condition) throw Fault(complaint);
}

std::span<const Operation> lifecycleOperations();
std::span<const Operation> reflectiveOperations();
std::span<const Operation> typedOperations();
std::span<const Operation> hostOperations();

}  // namespace driver
