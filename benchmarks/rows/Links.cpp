// Two-way links, changed from the end of each of N parameters.
#include "Fixtures.h"

namespace bench {
namespace {

// The sizes of the row must be multiples of this, because the check expects the same number of
// parameters for each tag.
constexpr std::size_t kTagCount = 100;

void linkBidirectional(Row& row) {
  while (row.nextRound()) {
    const Model model = Model::create();
    const std::vector<TagState> tags = createMany<TagState>(model, kTagCount);
    const std::vector<ParamState> params = createParams(model, row.size());
    timeIn(model, row, [&] {
      for (std::size_t i = 0; i < params.size(); ++i) {
        // Deals the parameters out in turn: 0, 100 and 200 go to the first tag, 1, 101 and 201 to
        // the second. With N = 10,000, each tag ends with 100, read from the tag's end of the
        // link.
        params[i].getTagsMutable().add(tags[i % kTagCount]);
      }
    });
    for (const TagState& tag : tags) check(tag.getTagged().size() == row.size() / kTagCount);
  }
}

void categorizeAlone(Row& row) {
  while (row.nextRound()) {
    const Model model = Model::create();
    const CategoryState category = CategoryState::create(model);
    const std::vector<ParamState> params = createParams(model, row.size());
    // Each assignment is a transaction of its own, while the contents of the one category grow to
    // N.
    timeIn<Mode::Alone>(model, row, [&] {
      for (const ParamState& param : params) param.setCategory(category);
    });
    check(category.getContents().size() == row.size());
  }
}

}  // namespace

void addLinkRows() {
  addRow("link_bidirectional", linkBidirectional);
  addRow("categorize_alone", categorizeAlone);
}

}  // namespace bench
