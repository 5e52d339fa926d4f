// Beginning and ending transactions, in any order, and dropping a model.
#include "driver/Checks.h"
#include "driver/Operation.h"

namespace driver {
namespace {

using Open = std::list<World::OpenTransaction>::iterator;

constexpr std::size_t kDeepestNesting = 4;

Step begin(Arguments& pick) {
  World& world = pick.world;
  if (world.transactions.size() >= kDeepestNesting) throw NotApplicable();
  const Model home = pick.side().model;
  // The comparison serves as an index: if `home` is side 0 it is true, which picks side 1, and the
  // other way round.
  const Model other = world.sides[home == world.sides[0].model].model;
  const std::uint64_t ally = pick.noted(pick.oneIn(2) ? other->id() : 0);
  return {[=, &world] {
    Transaction transaction = home.beginTransaction();
    if (ally) home->journal().join(other->journal());
    // Comes last, so that a throw above leaves the list as it was. `world.now` is still the state
    // from before this step, and so the one to return to.
    world.transactions.push_back({std::move(transaction), home->id(), ally, {world.now}});
  }};
}

/// Mostly the last.
Open pickOpen(Arguments& pick) {
  auto& open = pick.world.transactions;
  if (open.empty()) throw NotApplicable();
  const std::size_t position = pick.oneIn(4) ? pick.below(open.size()) : open.size() - 1;
  // A `std::list` keeps this iterator valid while other entries come and go, so the step may hold
  // on to it.
  return std::next(open.begin(), static_cast<std::ptrdiff_t>(pick.noted(position)));
}

Match matchAtTheEndOfATransaction(const World& world) {
  return world.dropPending ? Match::ButForProxies : Match::Exactly;
}

Step commit(Arguments& pick) {
  World& world = pick.world;
  const Open open = pickOpen(pick);
  // A commit must not alter either model. The entry goes only after success; a refused commit
  // leaves it open.
  const auto verify = [&world, open, before = world.now] {
    for (const World::Side& side : world.sides) {
      checkUnchanged(*before, *world.now, side.model->id(), matchAtTheEndOfATransaction(world));
    }
    world.transactions.erase(open);
  };
  return {.perform = [open] { open->transaction.commit(); }, .verify = verify};
}

// It is enough that one origin fits, but both models must match that same one. Only a mismatch
// with the last origin is passed on.
void checkRestored(const World& world, const World::OpenTransaction& abandoned) {
  for (const auto& origin : abandoned.origins) {
    try {
      for (const std::uint64_t model : {abandoned.home, abandoned.ally}) {
        if (!world.holds(model)) continue;
        checkUnchanged(*origin, *world.now, model, matchAtTheEndOfATransaction(world));
      }
      return;
    } catch (const Fault&) {
      if (&origin == &abandoned.origins.back()) throw;
    }
  }
}

Step abandon(Arguments& pick) {
  World& world = pick.world;
  const Open open = pickOpen(pick);
  const auto verify = [&world, open] {
    checkRestored(world, *open);
    const std::uint64_t home = open->home;
    // Abandoning also ends later transactions of the same home, and gives the rest a further
    // origin. With A1, B1 and A2 open in this order, abandoning A1 erases A1 and A2, while B1 may
    // from now on return to today's state too. `home` is copied first because `open` itself is
    // erased.
    for (Open later = open; later != world.transactions.end();) {
      if (later->home == home) {
        later = world.transactions.erase(later);
      } else {
        (later++)->origins.push_back(world.now);
      }
    }
  };
  return {.perform = [open] { open->transaction.abandon(); }, .verify = verify};
}

Step dropModel(Arguments& pick) {
  World& world = pick.world;
  World::Side& side = pick.side();
  const std::uint64_t other = world.sides[&side == &world.sides[0]].model->id();
  const bool watched = side.watcher.has_value();
  // The watcher was built on the model that is about to go, so it has to end first. `verify`
  // builds one for the successor.
  side.watcher.reset();
  world.dropPending = true;
  const auto verify = [&world, &side, other, watched, before = world.now] {
    checkUnchanged(*before, *world.now, other, Match::ButForProxies);
    if (watched) side.watcher.emplace(*side.model.get(), world.roster);
  };
  return {.perform = [&side, successor = Model::create()] { side.model = successor; },
          .verify = verify};
}

constexpr Operation kOperations[] = {
    {"begin", 14, Promise::Lifecycle, begin},
    {"commit", 8, Promise::Lifecycle, commit},
    {"abandon", 12, Promise::Lifecycle, abandon},
    {"drop model", 1, Promise::Lifecycle, dropModel},
};

}  // namespace

std::span<const Operation> lifecycleOperations() { return kOperations; }

}  // namespace driver
