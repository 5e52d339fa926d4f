// Runs the rows that the arguments select, and fails if one of them got a wrong result.
#include <benchmark/benchmark.h>

#include "Row.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

  bench::addAttributeRows();
  bench::addLifetimeRows();
  bench::addCollectionRows();
  bench::addLinkRows();
  bench::addHostRows();
  bench::addFootprintRows();
  bench::addBulkRows();

  const bool ran = benchmark::RunSpecifiedBenchmarks() > 0;
  benchmark::Shutdown();
  return ran && !bench::anyRowFailed() ? 0 : 1;
}
