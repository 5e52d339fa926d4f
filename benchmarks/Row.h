// A row of the table: rounds of N operations each, reported as the median round.
#pragma once

#include <chrono>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include <benchmark/benchmark.h>

namespace bench {

class Row {
 public:
  explicit Row(benchmark::State& state) : m_state(state) {}

  /// N, the number of operations in a round.
  std::size_t size() const { return m_state.range(0); }

  /// Whether to run another round. The first only warms up, and takes no sample.
  bool nextRound();

  /// Takes the round's sample for the counter `ns_per_op`.
  template <class Work>
  void time(Work work) {
    const std::chrono::duration<double, std::nano> taken = runClocked(work);
    addSample("ns_per_op", taken.count() / static_cast<double>(size()));
  }

  /// Takes the round's sample for another counter: the figure that `work` answers.
  template <class Work>
  void measure(const char* counter, Work work) {
    runClocked([&] { addSample(counter, work()); });
  }

 private:
  using Clock = std::chrono::steady_clock;

  template <class Work>
  Clock::duration runClocked(Work work) {
    const Clock::time_point start = startClock();
    work();
    return stopClock() - start;
  }

  Clock::time_point startClock();
  Clock::time_point stopClock();
  bool isWarm() const noexcept { return m_round > 1; }
  void addSample(const char* counter, double sample);

  benchmark::State& m_state;
  std::size_t m_round = 0;
  const char* m_counter = nullptr;
  std::vector<double> m_samples;
};

/// Registers "<name>/<N>" for each size.
void addRow(const char* name, void (*run)(Row&),
            std::initializer_list<std::size_t> sizes = {10'000, 100'000});

/// Ends the running row with an error unless its result is right.
void check(bool right);
bool anyRowFailed();

// One for each file of rows/.
void addAttributeRows();
void addBulkRows();
void addCollectionRows();
void addFootprintRows();
void addHostRows();
void addLifetimeRows();
void addLinkRows();

}  // namespace bench
