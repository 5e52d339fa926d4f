// Reading and writing a property by name, as host code does.
#include "hobj/Host.h"

#include "Fixtures.h"
#include "kd/zero/hb/HostObjects.h"

namespace bench {
namespace {

struct HostIntegers {
  explicit HostIntegers(std::size_t count) {
    // The library is loaded before the elements are created and announced. They are made through
    // the typed API; only the reads and writes that the rows time go by name.
    host.load(LIBRARY_PATH);
    objects = makeMany(count, [&](std::size_t i) {
      return kd::zero::hb::announceElement(createInteger(model, i), IntegerParamData::metaClass());
    });
  }

  std::int64_t sum() const {
    std::int64_t total = 0;
    for (const qxArray& object : objects) {
      total += host.get(object, "Value").exactly<std::int64_t>(0).value();
    }
    return total;
  }

  // Declared first and so destroyed last: the objects and the model must be gone before the host
  // unloads the library whose code they hold.
  hobj::Host host;
  Model model = Model::create();
  std::vector<qxArray> objects;
};

void hostGet(Row& row) {
  const HostIntegers integers(row.size());
  while (row.nextRound()) {
    timeIn(integers.model, row, [&] { check(integers.sum() == sumBelow(row.size())); });
  }
}

void hostSet(Row& row) {
  const HostIntegers integers(row.size());
  // One value serves a whole round, and it falls by one each time. The elements start at 0 or
  // above, so each write is a change. In the second round with N = 10,000, the sum must be
  // -20,000.
  for (std::int64_t value = -1; row.nextRound(); --value) {
    timeIn(integers.model, row, [&] {
      for (const qxArray& object : integers.objects) integers.host.set(object, "Value", value);
    });
    check(integers.sum() == value * std::ssize(integers.objects));
  }
}

}  // namespace

void addHostRows() {
  addRow("host_get", hostGet);
  addRow("host_set", hostSet);
}

}  // namespace bench
