// Creating and destroying elements.
#include "Fixtures.h"

namespace bench {
namespace {

void create(Row& row) {
  while (row.nextRound()) {
    const Model model = Model::create();
    timeIn(model, row, [&] {
      for (std::size_t i = 0; i < row.size(); ++i) createInteger(model, i);
    });
    check(model->size() == row.size());
  }
}

/// All its parameters are in its one category and have its one tag.
ConfigurationState createConfiguration(const Model& model, std::size_t paramCount) {
  ConfigurationState state = ConfigurationState::create(model);
  const CategoryState category = state.createIntoCategories(CategoryState::Builder());
  const TagState tag = state.createIntoTags(TagState::Builder().setId(u"Tag"));
  for (const ParamState& param : createParams(model, paramCount)) {
    state.getParamsMutable().insert(param);
    param.setCategory(category);
    param.getTagsMutable().add(tag);
  }
  check(category.getContents().size() == paramCount && tag.getTagged().size() == paramCount);
  return state;
}

// No handle to a parameter is kept, so the time includes freeing them.
void destroyTree(Row& row) {
  while (row.nextRound()) {
    const Model model = Model::create();
    const ConfigurationState state = createConfiguration(model, row.size());
    Transaction transaction = model.beginTransaction();
    row.time([&] {
      state.destroy();
      transaction.commit();
    });
    check(model->size() == 0);
  }
}

}  // namespace

void addLifetimeRows() {
  addRow("create", create);
  addRow("destroy_tree", destroyTree);
}

}  // namespace bench
