// Filling and searching containments, beside the bare `std::map` that is a keyed map's floor.
#include <algorithm>
#include <map>
#include <random>

#include "Fixtures.h"

namespace bench {
namespace {

using vevidiri::internal::config::expr::NumericConstant;
using vevidiri::internal::config::expr::NumericOperation;
using BareMap = std::map<std::u16string, void*>;

template <Mode mode>
void appendContained(Row& row) {
  while (row.nextRound()) {
    const Model model = Model::create();
    const NumericOperation operation = NumericOperation::create(model);
    // Created before the clock starts, so that only the appending is timed. Each round needs a new
    // model, since the constants of the last one already have a container.
    const auto constants = createMany<NumericConstant>(model, row.size());
    timeIn<mode>(model, row, [&] {
      for (const NumericConstant& constant : constants)
        operation.getOperandsMutable().add(constant);
    });
    // Looks at the containment from both ends: the size of the list, and the container that an
    // element reports.
    check(operation.getOperands().size() == row.size() && constants[0].container() == operation);
  }
}

void insertAll(const ConfigurationState& state, const std::vector<ParamState>& params) {
  for (const ParamState& param : params) state.getParamsMutable().insert(param);
}

// The map copies each key and stores the address of the original as its value. The vector is not
// const because the address of a const string does not convert to `void*`.
void insertAll(BareMap& map, std::vector<std::u16string>& keys) {
  for (std::u16string& key : keys) map.emplace(key, &key);
}

template <Mode mode>
void keyedInsert(Row& row) {
  while (row.nextRound()) {
    const Model model = Model::create();
    const ConfigurationState state = ConfigurationState::create(model);
    const std::vector<ParamState> params = createParams(model, row.size());
    timeIn<mode>(model, row, [&] { insertAll(state, params); });
    check(state.getParams().size() == row.size() && params[0].container() == state);
  }
}

void stdMapInsert(Row& row) {
  std::vector<std::u16string> keys = makeKeys(row.size());
  while (row.nextRound()) {
    // Declared outside the timed work, so that freeing its nodes at the end of the round is not
    // timed.
    BareMap map;
    row.time([&] { insertAll(map, keys); });
    check(map.size() == row.size());
  }
}

// Both lookup rows pass through here, so they search for the same keys in the same order. `finds`
// tells whether a key is present.
template <class Finds>
void timeLookups(Row& row, Finds finds) {
  std::vector<std::u16string> keys = makeKeys(row.size());
  // A default-constructed generator has a fixed seed, so the order is shuffled but is the same for
  // both kinds of map. In a round that passes, `all_of` has looked up all N keys, because it stops
  // early only at a miss.
  std::shuffle(keys.begin(), keys.end(), std::mt19937());
  while (row.nextRound()) row.time([&] { check(std::ranges::all_of(keys, finds)); });
}

void keyedLookup(Row& row) {
  const Model model = Model::create();
  const ConfigurationState state = ConfigurationState::create(model);
  insertAll(state, createParams(model, row.size()));
  // `timeLookups` calls `row.time` directly and opens no transaction, so this one spans all
  // rounds. The lookups then share it, as operations do in `Mode::Together`.
  const Transaction transaction = model.beginTransaction();
  timeLookups(row, [&](const std::u16string& key) { return bool(state.getParams()[key]); });
}

void stdMapLookup(Row& row) {
  std::vector<std::u16string> keys = makeKeys(row.size());
  BareMap map;
  insertAll(map, keys);
  timeLookups(row, [&](const std::u16string& key) { return map.contains(key); });
}

}  // namespace

// No sizes are given, so each row runs with the default 10,000 and 100,000. The keyed rows and
// their `std_map` counterparts thus compare at equal N.
void addCollectionRows() {
  addRow("append_contained", appendContained<Mode::Together>);
  addRow("append_contained_alone", appendContained<Mode::Alone>);
  addRow("keyed_insert", keyedInsert<Mode::Together>);
  addRow("keyed_insert_alone", keyedInsert<Mode::Alone>);
  addRow("std_map_insert", stdMapInsert);
  addRow("keyed_lookup", keyedLookup);
  addRow("std_map_lookup", stdMapLookup);
}

}  // namespace bench
