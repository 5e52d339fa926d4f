// A long sequence that is searched often indexes itself, and closes up from its nearer end. Neither
// may show: it answers as a plain vector would.
#include <algorithm>
#include <random>

#include "collections/Allocations.h"
#include "collections/Fixture.h"

namespace collections {
namespace {

// Makes the same changes to a sequence of 200 states and to a plain vector, then compares the two
// by content and by search. Searches and changes alternate in the random test, so an index built
// by the searches has to survive the next insertion, swap, removal or rollback. Of the 250 states
// made, 50 start outside the sequence, to be inserted later or looked for in vain. The other tests
// work at fixed positions: one counts how often an entry changes its address, one exchanges an
// entry for its proxy.
class LongSequenceTest : public Fixture {
 protected:
  LongSequenceTest() {
    for (int i = 0; i < 250; ++i) m_states.push_back(ParamState::create(model));
    expected.assign(m_states.begin(), m_states.begin() + 200);
    for (const ModelElement& state : expected) list.genericAdd(state);
  }

  // The drawn state decides the change: one not yet held is inserted or replaces an entry, one
  // already held leads to a swap or a removal. The fuller the sequence, the more removals, so its
  // size drifts towards about 111 of 250 and stays clear of zero, where `below` would divide by
  // zero.
  void changeAtRandom() {
    const std::size_t places[] = {0, 1, below(expected.size()), expected.size() - 1};
    const std::size_t index = places[below(4)];
    const auto place = expected.begin() + index;
    const ModelElement state = m_states[below(m_states.size())];
    const auto held = std::ranges::find(expected, state);

    if (held == expected.end() && below(4) == 0) {
      list.genericReplace(state, index);
      *place = state;
    } else if (held == expected.end()) {
      const std::size_t at = index + below(2);
      list.genericInsert(state, at);
      expected.insert(expected.begin() + at, state);
    } else if (below(4) == 0) {
      list.genericEnsureAt(state, index);
      std::iter_swap(held, place);
    } else {
      // `below(4) / 3` is 1 for a draw of 3 and otherwise 0, so one removal in four takes two
      // entries, cut to one at the end.
      const std::size_t end = std::min(index + 1 + below(4) / 3, expected.size());
      list.erase(list.begin() + index, list.begin() + end);
      expected.erase(place, expected.begin() + end);
    }
  }

  /// So many searches that the next change meets an index.
  void expectEveryIndex() const {
    ASSERT_EQ(list.getAllValuesAndProxies(), expected);
    for (const ModelElement& state : m_states) {
      const auto held = std::ranges::find(expected, state);
      ASSERT_EQ(list.genericIndexOf(state), held == expected.end() ? -1 : held - expected.begin());
    }
  }

  ElementSequence<ControllableState>& list = CategoryState::create(model).getContentsMutable();
  std::vector<ModelElement> expected;

 private:
  std::size_t below(std::size_t limit) { return m_random() % limit; }

  std::vector<ModelElement> m_states;
  std::mt19937 m_random;
};

TEST_F(LongSequenceTest, FindsItsEntriesThroughChangesAndRollbacks) {
  // A failed ASSERT leaves just the helper it stands in, so the loop has to ask for failures
  // itself.
  for (int round = 0; round < 100 && !HasFailure(); ++round) {
    const std::vector<ModelElement> before = expected;
    Transaction transaction = model.beginTransaction();
    for (int i = 0; i <= round % 7; ++i) {
      changeAtRandom();
      expectEveryIndex();
    }
    if (round % 3 == 0) {
      transaction.commit();
      continue;
    }
    // Counted directly before the rollback, which must manage without allocating.
    const std::size_t allocated = allocations::count();
    transaction.abandon();
    EXPECT_EQ(allocations::count(), allocated);
    expected = before;
    expectEveryIndex();
  }
}

TEST_F(LongSequenceTest, ChangesAtItsEndsSeldomMoveTheOtherEntries) {
  const ModelElement middle = expected[100];
  const ModelElement* address = nullptr;
  int moves = 0;
  // The first call compares with null and so counts as a move; the limit of 10 includes it.
  const auto countMove = [&] {
    const ModelElement* const present = &list.elementAt(list.locate(middle));
    moves += std::exchange(address, present) != present;
  };

  // As a builder leaves it, with no slot to spare.
  list.basicCopyValues(list);
  for (int i = 0; i < 90; ++i, countMove()) {
    // The entry at the front in round i is `expected[i]`, so it goes from the front to the back
    // and the size stays 200. The middle entry slides from index 100 to 10 without being touched.
    list.genericRemoveAt(0);
    list.genericAdd(expected[i]);
  }
  EXPECT_LT(std::exchange(moves, 0), 10);

  list.basicCopyValues(list);
  for (int i = 0; i < 90; ++i, countMove()) list.genericInsert(ParamState::create(model), 0);
  EXPECT_LT(moves, 10);
}

TEST_F(LongSequenceTest, TellsAProxyFromItsTargetAndFindsTheFirstOfARepeat) {
  expectEveryIndex();
  const ModelElement target = expected[150];
  expected[150] = proxyTo(target.as<ParamState>());
  list.basicConvertToProxy(target, expected[150]);
  expectEveryIndex();

  // This check also changes the list: the proxy it finds gives way to the target, which the next
  // line mirrors.
  EXPECT_TRUE(list.basicContainsProxyTo(target));
  expected[150] = target;
  list.basicAdd(target);
  expected.push_back(target);
  expectEveryIndex();

  // The target stood at 150 and 200. Removing the first leaves the other at 199, and the search
  // must now answer that.
  list.basicRemove(target);
  expected.erase(expected.begin() + 150);
  expectEveryIndex();
}

}  // namespace
}  // namespace collections
