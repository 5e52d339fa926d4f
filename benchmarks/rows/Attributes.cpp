// Reading and writing one value of each of N elements.
#include "Fixtures.h"

namespace bench {
namespace {

using kd::zero::Value;

// The elements start with the values 0 to N - 1, and `setAll` then writes only negative ones. The
// sum therefore tells whether the elements hold their first values or those of the last pass.
struct Integers {
  explicit Integers(std::size_t count) : elements(createIntegers(model, count)) {}

  std::int64_t sum() const {
    std::int64_t total = 0;
    for (const IntegerParamData& element : elements) total += element.getValue();
    return total;
  }

  /// Gives each element a value that none has had.
  template <class Set>
  void setAll(Set set) {
    // The counter drops before each write, and a later pass goes on from where it stands. With
    // three elements the first pass writes -1, -2, -3 and the second -4, -5, -6, so no write
    // repeats a value.
    for (const IntegerParamData& element : elements) set(element, --lastValue);
  }
  void setAll() {
    setAll([](const IntegerParamData& element, std::int64_t value) { element.setValue(value); });
  }
  bool areAllSet() const {
    // The last pass left `lastValue` in the last element, one more in the element before it, and
    // so on. For three elements after one pass that is -3 * 3 + (0 + 1 + 2) = -6, which equals -1
    // - 2 - 3.
    return sum() == lastValue * std::ssize(elements) + sumBelow(elements.size());
  }

  // Must stay above `elements`: members are initialized in the order of their declaration, and the
  // constructor creates the elements in this model.
  Model model = Model::create();
  std::vector<IntegerParamData> elements;
  kd::zero::meta::Property property = IntegerParamData::metaClass()->getProperty(u"Value");
  std::int64_t lastValue = 0;
};

void typedGet(Row& row) {
  const Integers integers(row.size());
  while (row.nextRound()) {
    timeIn(integers.model, row, [&] { check(integers.sum() == sumBelow(row.size())); });
  }
}

void reflectiveGet(Row& row) {
  const Integers integers(row.size());
  while (row.nextRound()) {
    timeIn(integers.model, row, [&] {
      std::int64_t total = 0;
      for (const IntegerParamData& element : integers.elements) {
        total += element->getPropertyValue(integers.property).getValue<std::int64_t>();
      }
      check(total == sumBelow(row.size()));
    });
  }
}

template <Mode mode>
void set(Row& row) {
  Integers integers(row.size());
  while (row.nextRound()) {
    timeIn<mode>(integers.model, row, [&] { integers.setAll(); });
    // Runs after `timeIn` has returned, so reading all values back is not part of the sample.
    check(integers.areAllSet());
  }
}

void reflectiveSet(Row& row) {
  Integers integers(row.size());
  const auto setBoxed = [&](const IntegerParamData& element, std::int64_t value) {
    element->setPropertyValue(integers.property, Value::of(value));
  };
  while (row.nextRound()) {
    timeIn(integers.model, row, [&] { integers.setAll(setBoxed); });
    check(integers.areAllSet());
  }
}

void rollback(Row& row) {
  Integers integers(row.size());
  while (row.nextRound()) {
    // Opened here and not by `timeIn`, which would commit it. Only the abandoning is timed; the
    // writes and their check come before the clock starts.
    Transaction transaction = integers.model.beginTransaction();
    integers.setAll();
    check(integers.areAllSet());
    row.time([&] { transaction.abandon(); });
    // The elements are back at 0 to N - 1, but `lastValue` is a plain member that no transaction
    // restores, so the next round still writes new values.
    check(integers.sum() == sumBelow(row.size()));
  }
}

}  // namespace

void addAttributeRows() {
  addRow("typed_get", typedGet);
  addRow("reflective_get", reflectiveGet);
  addRow("set", set<Mode::Together>);
  addRow("set_alone", set<Mode::Alone>);
  addRow("reflective_set", reflectiveSet);
  addRow("rollback", rollback);
}

}  // namespace bench
