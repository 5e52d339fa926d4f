// All that one run works on: two models, their elements, observers and open transactions.
#pragma once

#include <array>
#include <list>
#include <optional>

#include "driver/Watcher.h"
#include "kd/zero/ModelImpl.h"
#include "qx/Array.h"

namespace driver {

struct World {
  struct Side {
    Model model = Model::create();
    std::optional<Watcher> watcher;
  };

  struct OpenTransaction {
    Transaction transaction;
    std::uint64_t home;
    /// The other model if it was made to join at the beginning, else 0. One that joins later goes
    /// back to a moment that only the library knows.
    std::uint64_t ally;
    /// Abandoning restores one of these. There is a choice once an earlier transaction of another
    /// model has been abandoned, which may or may not have reached back past this one's beginning.
    std::vector<std::shared_ptr<const Snapshot>> origins;
  };

  /// Whether this is one of the two models, rather than one that was dropped.
  bool holds(std::uint64_t model) const {
    return sides[0].model->id() == model || sides[1].model->id() == model;
  }

  Roster roster;
  std::list<OpenTransaction> transactions;  ///< In the order of their beginning.
  std::array<Side, 2> sides;
  std::shared_ptr<const Snapshot> now = roster.snapshot();
  /// A collection object that host code keeps across steps.
  qxArray keptByHost;
  /// A dropped model may be waiting for a transaction to end.
  bool dropPending = false;
  /// A model has been dropped while memory was short.
  bool linksMayDangle = false;
};

}  // namespace driver
