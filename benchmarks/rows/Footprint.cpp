// What the library takes of the heap, and of a process's start.
#include <cstdio>

#include <malloc.h>

#include "Fixtures.h"

namespace bench {
namespace {

/// With the allocator's own overhead.
double heapInUse() {
  // `uordblks` counts the bytes in use in the allocator's arenas and `hblkhd` those in blocks
  // mapped on their own. The sum covers an allocation wherever it was placed.
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd);
}

void bytesPerElement(Row& row) {
  while (row.nextRound()) {
    const Model model = Model::create();
    row.measure("bytes", [&] {
      const double before = heapInUse();
      Transaction transaction = model.beginTransaction();
      for (std::size_t i = 0; i < row.size(); ++i) createInteger(model, i);
      // Committed before the second reading, so the figure counts what remains after the commit.
      // The returned handles are dropped at once; the model keeps the elements, as the check of
      // its size shows.
      transaction.commit();
      return (heapInUse() - before) / static_cast<double>(row.size());
    });
    check(model->size() == row.size());
  }
}

/// The growth over all N committed changes to one element.
void bytesAfterChanges(Row& row) {
  const auto changes = static_cast<std::int64_t>(row.size());
  while (row.nextRound()) {
    const Model model = Model::create();
    const IntegerParamData element = createInteger(model, 0);
    row.measure("bytes", [&] {
      const double before = heapInUse();
      // Starts at 1 because the element was created with 0, so each write is a change. No
      // transaction is open around the loop, so each write commits alone.
      for (std::int64_t value = 1; value <= changes; ++value) element.setValue(value);
      return heapInUse() - before;
    });
    check(element.getValue() == changes);
  }
}

double millisecondsToLoad() {
  std::FILE* const output = popen("'" TIME_LOADING_PATH "' '" LIBRARY_PATH "'", "r");
  check(output != nullptr);
  double milliseconds = 0;
  const bool printed = std::fscanf(output, "%lf", &milliseconds) == 1;
  // The output is read first, and `pclose` runs even if no number was found. The child process is
  // thus waited for before `check` can throw.
  check(pclose(output) == 0 && printed);
  return milliseconds;
}

void load(Row& row) {
  while (row.nextRound()) row.measure("ms", millisecondsToLoad);
}

}  // namespace

void addFootprintRows() {
  addRow("bytes_per_element", bytesPerElement);
  addRow("bytes_after_changes", bytesAfterChanges, {1'000'000});
  // A round starts one process and `measure` does not divide by N, so the size is 1.
  addRow("load", load, {1});
}

}  // namespace bench
