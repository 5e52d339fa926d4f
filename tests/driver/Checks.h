// What must hold within one snapshot, and between two. Each check throws a `Fault`.
#pragma once

#include "driver/Snapshot.h"

namespace driver {

/// Opposites agree, children and containers agree, and a map's entries stand under their keys.
/// With `linksMayDangle`, a two-way link may end in a dead element of another model.
void checkInvariants(const Snapshot& snapshot, bool linksMayDangle);

enum class Match {
  Exactly,
  /// Even a read may exchange a proxy for its target, or drop a dead element of another model.
  ButForProxies,
};

/// The elements of one model are in `after` as they were in `before`.
void checkUnchanged(const Snapshot& before, const Snapshot& after, std::uint64_t model,
                    Match match);

/// Whether `is` differs from `was`, a slot of `owner`, by no more than `Match::ButForProxies`
/// allows.
bool isSameButForProxies(const State& owner, const Slot& was, const Slot& is, const Snapshot& now);
/// Whether an element has its container of `before`, or has taken the place of a proxy there.
bool hasSameContainer(const State& was, const Entry& container, const meta::Property& feature,
                      const Snapshot& before);

}  // namespace driver
