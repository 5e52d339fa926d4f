// The order in which a change that touches several properties is announced.
#include "model/Fixture.h"

namespace model_test {
namespace {

// Records which properties a change announces, and in which order, for renaming, relinking and
// building elements. `during` runs one change and returns its announcements, and `of` names the
// expected ones by element and property index. Each test makes its elements beforehand, so only
// the change itself is compared.
class Announcements : public ModelTest {
 protected:
  using Announcement = std::pair<const ModelElement::Impl*, unsigned long>;

  Announcements() { observe(); }

  /// What `change` announces. A property may be announced several times in a row.
  template <class Change>
  std::vector<Announcement> during(Change change) {
    // Drops what the preparation of the test has announced.
    recorder.announced.clear();
    change();
    std::vector<Announcement> announced;
    // Only neighbours that are equal are merged: A A B A becomes A B A. A property that is
    // announced again after another one still counts twice.
    std::ranges::unique_copy(recorder.announced, std::back_inserter(announced));
    return announced;
  }

  static Announcement of(const ModelElement& element, std::u16string_view name) {
    // Derived properties all have index 0, so two of them on one element could not be told apart
    // here.
    return {element.get(), propertyOf(element, name)->getIndex()};
  }
};

TEST_F(Announcements, ARenamedElementLeavesItsMapAndComesBack) {
  const auto state = ConfigurationState::create(model);
  const ParamState param = state.createIntoParams(ParamState::Builder());
  // `Params` is keyed by `Key`, so it is announced on both sides of the rename: once when the
  // element leaves under the old key and once when it is back under the new one.
  EXPECT_THAT(during([&] { param.setKey(u"new"); }),
              ElementsAre(of(state, u"Params"), of(param, u"Key"), of(state, u"Params")));
}

TEST_F(Announcements, ALinkChangesAtTheNearEndFirst) {
  const auto first = CategoryState::create(model), second = CategoryState::create(model);
  const auto param = ParamState::Builder(model).setCategory(first).create();
  EXPECT_THAT(during([&] { param.setCategory(second); }),
              ElementsAre(of(param, u"Category"), of(first, u"Contents"), of(second, u"Contents")));
  // The same link set from the list side: `param` is still in `second`, whose list is announced
  // last, after both ends of the new link.
  EXPECT_THAT(during([&] { first.getContentsMutable().add(param); }),
              ElementsAre(of(first, u"Contents"), of(param, u"Category"), of(second, u"Contents")));
}

TEST_F(Announcements, ABuilderGivesReferencesThenChildrenOfTheOwnClassFirst) {
  const auto category = CategoryState::create(model);
  const auto tag = TagState::create(model);
  ParamState::Builder builder(model);
  // The calls are made in nearly the reverse of the expected order, which shows that the builder
  // and not the caller decides it. `Key` is set as well but is missing from the expected list,
  // hence its value.
  builder.addMessages(MetaMessage::Builder()).setDefault(FileParamData::Builder());
  builder.setData(FileParamData::Builder()).addTags(tag).setCategory(category).setKey(u"silent");

  ParamState param;
  const std::vector<Announcement> announced = during([&] { param = builder.create(); });
  EXPECT_THAT(announced, ElementsAre(of(param, u"Category"), of(category, u"Contents"),
                                     of(param, u"Tags"), of(tag, u"Tagged"), of(param, u"Data"),
                                     of(param, u"Default"), of(param, u"Messages")));
}

TEST_F(Announcements, ABuilderFillsTheListsOfALevelBeforeItSetsItsReferences) {
  const auto node = GlobalNodeRef().setKey(u"node");
  CategoryDef::Builder category(model);
  // `InitialState` is set first and yet announced last, after both lists. `Requires` is filled
  // after `TransitiveContents` and still comes before it.
  category.setInitialState(CategoryState::create(model)).addTransitiveContents(node);
  category.addRequires(node);
  CategoryDef built;
  std::vector<Announcement> announced = during([&] { built = category.create(); });
  EXPECT_THAT(announced, ElementsAre(of(built, u"Requires"), of(built, u"TransitiveContents"),
                                     of(built, u"InitialState")));

  SchemaData::Builder schema(model);
  // The same rule with one list and one reference: the reference is set first, the list is
  // announced first.
  schema.setRuntimeState(ConfigurationState::create(model)).addCustomTypes(u"Path");
  SchemaData root;
  announced = during([&] { root = schema.create(); });
  EXPECT_THAT(announced, ElementsAre(of(root, u"CustomTypes"), of(root, u"RuntimeState")));
}

}  // namespace
}  // namespace model_test
