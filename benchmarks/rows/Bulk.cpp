// Work on all N entries of one list, which is quadratic if each entry searches or shifts the list.
#include <algorithm>

#include "Fixtures.h"

namespace bench {
namespace {

using vevidiri::internal::config::expr::NumericConstant;
using vevidiri::internal::config::expr::NumericOperation;

/// Parameters that are all in one category.
struct Categorized {
  // Takes two models so that the parameters can live in one and their category in the other. The
  // links are set in the body, once both members exist.
  Categorized(std::size_t count, const Model& paramModel, const Model& categoryModel)
      : category(CategoryState::create(categoryModel)), params(createParams(paramModel, count)) {
    for (const ParamState& param : params) param.setCategory(category);
  }
  Categorized(std::size_t count, const Model& model) : Categorized(count, model, model) {}

  CategoryState category;
  std::vector<ParamState> params;
};

void buildUniqueList(Row& row) {
  // Filled once, before the first round, so that a round times only `create` with its N allowed
  // values. The values are distinct, and the check expects all N of them in the list.
  IntegerParamData::Builder builder(Model::create());
  for (std::size_t i = 0; i < row.size(); ++i) builder.addAllowedValues(std::int64_t(i));
  while (row.nextRound()) {
    // Declared outside the timed work so that the handle is still there for the check. Destroying
    // the element at the end of the round keeps those of earlier rounds from piling up.
    IntegerParamData element;
    row.time([&] { element = builder.create(); });
    check(element.getAllowedValues().size() == row.size());
    element.destroy();
  }
}

enum class From { Front, Back };

template <From end>
void moveContained(Row& row) {
  while (row.nextRound()) {
    const Model model = Model::create();
    const NumericOperation source = NumericOperation::create(model);
    const NumericOperation target = NumericOperation::create(model);
    auto constants = createMany<NumericConstant>(model, row.size());
    for (const NumericConstant& constant : constants) source.getOperandsMutable().add(constant);
    // Reverses only the handles; the list in `source` keeps its order. With three constants,
    // `source` holds 0, 1, 2 and they leave it as 2, 1, 0, so each is the last entry when it goes.
    // Without this, each is the first.
    if (end == From::Back) std::ranges::reverse(constants);
    timeIn(model, row, [&] {
      // There is no explicit removal: a contained element has one container, so adding it to
      // `target` takes it out of `source`. The check after the work relies on both effects.
      for (const NumericConstant& constant : constants) target.getOperandsMutable().add(constant);
    });
    check(source.getOperands().empty() && target.getOperands().size() == row.size());
  }
}

void recategorize(Row& row) {
  while (row.nextRound()) {
    const Model model = Model::create();
    const Categorized all(row.size(), model);
    const CategoryState other = CategoryState::create(model);
    timeIn(model, row, [&] {
      // Only the parameter's end is set. The check reads the other end, where each parameter must
      // have left the old category's contents and joined the new one's.
      for (const ParamState& param : all.params) param.setCategory(other);
    });
    check(all.category.getContents().empty() && other.getContents().size() == row.size());
  }
}

void clearView(Row& row) {
  while (row.nextRound()) {
    const Model model = Model::create();
    const Categorized all(row.size(), model);
    // Clears the contents through the category's view of its parameters. The check reads the
    // contents themselves, to show that clearing the view reached the list beneath it.
    timeIn(model, row, [&] { all.category.getParamsMutable().genericClear(); });
    check(all.category.getContents().empty());
  }
}

void destroyEach(Row& row) {
  while (row.nextRound()) {
    const Model model = Model::create();
    const Categorized all(row.size(), model);
    timeIn(model, row, [&] {
      for (const ParamState& param : all.params) param.destroy();
    });
    check(all.category.getContents().empty());
  }
}

void dropLinkedModel(Row& row) {
  while (row.nextRound()) {
    const Model kept = Model::create();
    // Holds the parameters, while `kept` holds their category, so each link crosses from one model
    // to the other. It is not const because the timed work assigns an empty handle to it.
    Model dropped = Model::create();
    const Categorized all(row.size(), dropped, kept);
    row.time([&] { dropped = {}; });
    const auto entries = all.category.getContents().getAllValuesAndProxies();
    // The category must still have an entry for each parameter, now as a proxy. Counting only the
    // proxies fails the row both when entries vanish and when some still resolve.
    check(std::ranges::count_if(entries, &kd::zero::ModelElement::isProxy) ==
          std::ssize(all.params));
  }
}

}  // namespace

void addBulkRows() {
  addRow("build_unique_list", buildUniqueList);
  addRow("move_contained", moveContained<From::Front>);
  addRow("move_contained_reversed", moveContained<From::Back>);
  addRow("recategorize", recategorize);
  addRow("clear_view", clearView);
  addRow("destroy_each", destroyEach);
  addRow("drop_linked_model", dropLinkedModel);
}

}  // namespace bench
