/*
 * Takes a run from a string of bytes to a verdict. A `Run` draws operations from a weighted
 * lottery, plans each into a step, attempts it under at most one kind of hindrance and compares
 * the snapshot from before with the one from after. `m_world.now` links the attempts: it is the
 * state before one, and is replaced once the call is over. `perform` sorts the way a call ended
 * into an `Outcome`, which decides the checks that follow. A broken rule throws, and `run` turns
 * that into text; `runSeed` repeats a failed run to record its steps.
 */
#include "driver/Driver.h"

#include <iomanip>
#include <random>
#include <sstream>

#include "driver/Checks.h"
#include "driver/FailingAllocator.h"
#include "driver/Operation.h"
#include "fundix/Exception.h"

namespace driver {
namespace {

/// Each operation as often as its weight says.
const std::vector<const Operation*>& lottery() {
  // An even draw from the tickets is thereby a weighted one: weight 10 comes up ten times as often
  // as weight 1. The pointers are kept for good, so each group has to view a table that lasts.
  static const auto tickets = [] {
    std::vector<const Operation*> all;
    for (const auto& group :
         {lifecycleOperations(), reflectiveOperations(), typedOperations(), hostOperations()}) {
      for (const Operation& operation : group) all.insert(all.end(), operation.weight, &operation);
    }
    return all;
  }();
  return tickets;
}

struct Hindrance {
  std::size_t allocations = MemoryLimit::kNone;
  std::size_t announcements = Watcher::kNever;
  Model frozen = {};
};

using Outcome = std::size_t Outcomes::*;

class Run {
 public:
  Run(std::span<const std::uint8_t> bytes, Tally& tally, const Options& options)
      : m_pick(bytes, m_world, options.trace), m_tally(tally), m_options(options) {
    for (World::Side& side : m_world.sides) {
      if (m_pick.oneIn(3)) side.watcher.emplace(*side.model.get(), m_world.roster);
    }
    for (const Operation*& favourite : m_favourites) favourite = m_pick.among(lottery());
  }

  void toTheEnd() {
    while (!m_pick.exhausted()) {
      const Operation& operation =
          *(m_pick.oneIn(3) ? m_pick.among(m_favourites) : m_pick.among(lottery()));
      if (m_options.trace) *m_options.trace << '\n' << operation.name << ':';
      try {
        take(operation);
      } catch (const NotApplicable&) {
        // A plan that finds nothing to work on throws before `steps` is counted.
        m_pick.noted("(skipped)");
      }
      m_world.roster.prune();
      // Once set by a drop, the flag outlasts the step only while transactions are open, and falls
      // when the last of them has gone.
      m_world.dropPending &= !m_world.transactions.empty();
    }
  }

 private:
  void take(const Operation& operation) {
    const Step step = operation.plan(m_pick);
    ++m_tally.steps;
    if (m_options.sweepAllocations) return sweep(operation, step);
    attempt(operation, step, pickHindrance(operation));
  }

  Hindrance pickHindrance(const Operation& operation) {
    if (!m_pick.oneIn(5)) return {};
    const std::size_t kind = operation.promise == Promise::Lifecycle ? 0 : m_pick.below(4);
    m_pick.noted(kind < 2 ? "| allocations" : kind == 2 ? "| announcements" : "| frozen");
    // Kinds 0 and 1 both mean memory, which so gets half of the hindrances, and all of them in
    // lifecycle steps. The limit is mostly 0 to 5, otherwise 0 to 63.
    if (kind < 2) return {.allocations = m_pick.noted(m_pick.below(m_pick.oneIn(3) ? 64 : 6))};
    if (kind == 2) return {.announcements = m_pick.noted(m_pick.below(4))};
    return {.frozen = m_pick.side().model};
  }

  void sweep(const Operation& operation, const Step& step) {
    // Room that a failed attempt has reserved spares the next one an allocation, and so brings a
    // later one forward. Each limit is therefore tried twice.
    std::size_t attempts = 0;
    // The limits run 0, 0, 1, 1, 2, 2 and so on, until an attempt ends in another way than by a
    // lack of memory.
    while (attempt(operation, step, {.allocations = attempts / 2}) == &Outcomes::outOfMemory)
      ++attempts;
  }

  Outcome attempt(const Operation& operation, const Step& step, const Hindrance& hindrance) {
    const std::shared_ptr<const Snapshot> before = m_world.now;
    const Outcome outcome = perform(operation, step, hindrance);
    ++(m_tally.operations[operation.name].*outcome);

    // Asked after a failure too, so that an element left behind by a refused call joins the roster
    // before the snapshot is taken.
    const ModelElement made = step.made ? step.made() : ModelElement();
    m_world.roster.adopt(made);
    m_world.now = m_world.roster.snapshot();
    checkWorld();

    if (outcome == &Outcomes::succeeded) {
      checkSuccess(operation.promise, *before);
      if (step.verify) step.verify();
    } else if (made && step.mayOrphan) {
      expect(!made.container().get(), "A call failed after it had taken effect.");
    } else if (operation.promise != Promise::Piecemeal) {
      checkNoChangeSince(*before);
    }
    return outcome;
  }

  Outcome perform(const Operation& operation, const Step& step, const Hindrance& hindrance) {
    std::optional<Model::Freezer> freezer;
    if (hindrance.frozen) freezer.emplace(hindrance.frozen);
    for (World::Side& side : m_world.sides) {
      // Without this hindrance the argument is `kNever`, which replaces the limit of an earlier
      // step.
      if (side.watcher) side.watcher->refuseAfter(hindrance.announcements);
    }
    try {
      // Lives inside the `try`, so unwinding ends it before a handler runs, and the notes made
      // there can allocate again.
      const MemoryLimit limit(hindrance.allocations);
      step.perform();
      if (!limit.wasHit()) return &Outcomes::succeeded;
    } catch (const std::bad_alloc&) {
      expect(hindrance.allocations != MemoryLimit::kNone, "Memory ran out.");
      return ended("out of memory", &Outcomes::outOfMemory);
    } catch (const Watcher::Refusal&) {
      return ended("vetoed", &Outcomes::vetoed);
    } catch (const fundix::core::except::IMsgIDException& error) {
      return ended(error.GetID().c_str(), &Outcomes::refused);
    } catch (const std::out_of_range&) {
      return ended("out of range", &Outcomes::refused);
    } catch (const std::logic_error&) {
      // `out_of_range` is a `logic_error` too and must be caught above. What is left is expected
      // from a frozen model or a lifecycle step; elsewhere it travels on and ends the run as a
      // fault.
      if (hindrance.frozen) return ended("frozen", &Outcomes::vetoed);
      if (operation.promise != Promise::Lifecycle) throw;
      return ended("out of order", &Outcomes::refused);
    }
    // Only a model that goes has nobody to tell.
    expect(m_world.dropPending, "A failed allocation went unreported.");
    // Nothing here takes this back: from now on `checkWorld` accepts two-way links that end in a
    // dead element of another model.
    m_world.linksMayDangle = true;
    return &Outcomes::succeeded;
  }

  Outcome ended(const char* reason, Outcome outcome) {
    m_pick.noted("->");
    m_pick.noted(reason);
    return outcome;
  }

  void checkWorld() {
    checkInvariants(*m_world.now, m_world.linksMayDangle);
    for (World::Side& side : m_world.sides) {
      m_world.roster.checkIndex(side.model);
      if (side.watcher) side.watcher->check(m_world.now);
    }
  }

  void checkSuccess(Promise promise, const Snapshot& before) {
    if (promise == Promise::NoChange) return checkNoChangeSince(before);
    if (promise == Promise::Destruction || promise == Promise::Lifecycle) return;
    for (const State& was : before.states) {
      // The state found is used unchecked, so whatever was in `before` must still have its number
      // in the new snapshot, dead or alive.
      if (was.self.isReal() && !m_world.now->find(was.number)->self.alive) fail(was, "has died");
    }
  }

  void checkNoChangeSince(const Snapshot& before) {
    for (const World::Side& side : m_world.sides) {
      checkUnchanged(before, *m_world.now, side.model->id(), Match::ButForProxies);
    }
  }

  World m_world;
  Arguments m_pick;
  Tally& m_tally;
  Options m_options;
  // A run that dwells on a few operations gets deeper than one that spreads itself evenly.
  std::array<const Operation*, 5> m_favourites;
};

}  // namespace

Tally::Tally() {
  for (const Operation* operation : lottery()) operations.try_emplace(operation->name);
}

std::ostream& operator<<(std::ostream& out, const Tally& tally) {
  const auto row = [&](std::string_view name, const auto&... cells) {
    out << std::left << std::setw(26) << name << std::right;
    ((out << std::setw(11) << cells), ...) << '\n';
  };
  row("operation", "succeeded", "refused", "no memory", "vetoed");
  for (const auto& [name, ends] : tally.operations) {
    row(name, ends.succeeded, ends.refused, ends.outOfMemory, ends.vetoed);
  }
  return out << tally.steps << " steps\n";
}

std::vector<std::uint8_t> bytesFor(std::uint64_t seed) {
  std::mt19937_64 engine(seed);
  std::vector<std::uint8_t> bytes(1500);
  // Keeps the low eight bits. The standard fixes this engine's output, so a seed gives the same
  // bytes on every platform.
  for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(engine());
  return bytes;
}

std::string run(std::span<const std::uint8_t> bytes, Tally& tally, const Options& options) {
  try {
    Run(bytes, tally, options).toTheEnd();
    return "";
  } catch (const std::exception& fault) {
    return fault.what();
  }
}

std::string runSeed(std::uint64_t seed, Tally& tally, Options options) {
  const std::string fault = run(bytesFor(seed), tally, options);
  if (fault.empty()) return fault;
  std::ostringstream steps;
  // The first run records nothing unless the caller asked for it; only a failed one is repeated
  // with a trace. Its counts go to a separate tally, so that no step is counted twice.
  options.trace = &steps;
  Tally ignored;
  const std::string again = run(bytesFor(seed), ignored, options);
  return "Seed " + std::to_string(seed) + ":" + steps.str() + "\n" +
         (again.empty() ? fault : again);
}

}  // namespace driver
