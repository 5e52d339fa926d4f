#include "Row.h"

#include <algorithm>
#include <stdexcept>

#include <malloc.h>

namespace bench {
namespace {

bool failed = false;

/// Keeps freed memory in the process, so that no round times the system's page faults. Setting an
/// option also makes the allocator merge its free blocks now, rather than in the timed work.
void levelHeap() {
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, -1);
}

}  // namespace

bool Row::nextRound() {
  levelHeap();
  if (++m_round == 1) return true;
  if (!m_samples.empty()) m_state.ResumeTiming();
  if (m_state.KeepRunning()) {
    m_state.PauseTiming();
    return true;
  }
  std::ranges::sort(m_samples);
  m_state.counters[m_counter] = m_samples.at(m_samples.size() / 2);
  return false;
}

Row::Clock::time_point Row::startClock() {
  levelHeap();
  if (isWarm()) m_state.ResumeTiming();
  return Clock::now();
}

Row::Clock::time_point Row::stopClock() {
  const Clock::time_point now = Clock::now();
  if (isWarm()) m_state.PauseTiming();
  return now;
}

void Row::addSample(const char* counter, double sample) {
  m_counter = counter;
  if (isWarm()) m_samples.push_back(sample);
}

void addRow(const char* name, void (*run)(Row&), std::initializer_list<std::size_t> sizes) {
  auto* const registered = benchmark::RegisterBenchmark(name, [run](benchmark::State& state) {
    try {
      Row row(state);
      run(row);
    } catch (const std::exception& error) {
      failed = true;
      state.SkipWithError(error.what());
    }
  });
  registered->Unit(benchmark::kMillisecond);
  for (const std::size_t size : sizes) registered->Arg(static_cast<std::int64_t>(size));
}

void check(bool right) {
  if (!right) throw std::runtime_error("The result is wrong.");
}

bool anyRowFailed() { return failed; }

}  // namespace bench
