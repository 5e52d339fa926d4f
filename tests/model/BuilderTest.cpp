/*
 * Checks how builders turn their settings into elements. A builder keeps its settings after
 * create(), so several tests create from it again and compare the results. Nested builders become
 * a tree made in one transaction. The refusal tests then look at the caller's objects, the model
 * and the linked elements, to show that a failed call changed none of them.
 */
#include "model/Fixture.h"

namespace model_test {
namespace {

using Builders = ModelTest;

TEST_F(Builders, ExpressionDefaultsDependOnHowTheElementIsMade) {
  using enum ExprType;
  using enum ValueType;
  // The X argument is an empty handle that serves to deduce the class. Three ways of making an
  // element are compared: X::create, a builder constructed with the model, and one given its model
  // later.
  const auto check = [&]<class X>(X, ExprType created, ExprType built, ValueType type) {
    SCOPED_TRACE(support::nameOf(X::metaClass()));
    const auto typesOf = [](const X& x) { return std::pair(x.getExprType(), x.getStaticType()); };
    typename X::Builder late;
    late.setModel(model);
    EXPECT_EQ(typesOf(X::create(model)), std::pair(created, type));
    EXPECT_EQ(typesOf(typename X::Builder(model).create()), std::pair(built, type));
    // Without the model at construction the builder has no defaults of its class, so this pair is
    // the same for all the classes below.
    EXPECT_EQ(typesOf(late.create()), std::pair(CONSTANT, ANY));
  };
  check(BooleanConstant(), CONSTANT, CONSTANT, BOOLEAN);
  check(NumericConstant(), CONSTANT, CONSTANT, NUMBER);
  check(StringConstant(), CONSTANT, CONSTANT, STRING);
  check(Ref(), REFERENCE, REFERENCE, ANY);
  // For operations the first two ways differ: create gives OPERATION, the builder gives CONSTANT,
  // and both give BOOLEAN as the static type.
  check(BooleanOperation(), OPERATION, CONSTANT, BOOLEAN);
  check(NumericOperation(), OPERATION, CONSTANT, NUMBER);
  check(StringOperation(), OPERATION, CONSTANT, STRING);
  check(UntypedOperation(), OPERATION, CONSTANT, ANY);
  check(ConditionalOperation(), CONDITIONAL, CONDITIONAL, ANY);
}

TEST_F(Builders, OnlyASetBitLetsAValueThrough) {
  BooleanParamData::Builder builder(model);
  // The doSet and doAdd calls store a value without marking it as set. Until it is marked, the
  // getters and create() go on using the default, so enabled stays true and value false.
  builder.doSetValue(true);
  builder.doSetEnabled(false);
  builder.doAddAllowedValues({true, true});
  const BooleanParamData first = builder.create();
  EXPECT_TRUE(builder.getEnabled() && first.getEnabled());
  EXPECT_FALSE(builder.getValue() || first.getValue() || first.hasAllowedValues());

  // addAllowedValues marks the list, which lets the earlier values through as well: true, true,
  // false becomes {true, false}, as a duplicate is dropped.
  const BooleanParamData second = builder.addAllowedValues(false).create();
  EXPECT_TRUE(std::ranges::equal(second.getAllowedValues(), std::array{true, false}));
  // The list is still marked but now empty, which gives an element without allowed values.
  builder.doClearAllowedValues();
  EXPECT_FALSE(builder.create().hasAllowedValues());
  EXPECT_ERROR(BooleanParamData::Builder().create(), "CannotCreateWithoutModel");
}

TEST_F(Builders, AListRefusesAValueThatCannotBeRead) {
  const meta::Property enabled = EnumOption::metaType()->getProperty(u"Enabled");
  const meta::Property options = EnumBasedParamData::metaClass()->getProperty(u"AllowedValues");
  // Enabled is given a string where a boolean is needed, so the option cannot be read back as an
  // EnumOption.
  ReflectiveDataType option = {EnumOption::metaType(), {{enabled, Value::of(u"yes")}}};
  EnumParamData::Builder builder(model);
  EXPECT_ERROR(builder.setOrAdd(options, option.toValue()), "CannotCastIncompatibleTypes");
  // A refused value must not mark the property, or create() would take the list as given.
  EXPECT_FALSE(builder.isSet(options->getIndex()));

  option.fields[enabled] = Value::of(false);
  builder.setOrAdd(options, option.toValue());
  // One option in the result shows that the refused one was not kept.
  EXPECT_THAT(builder.create().getAllowedValues(), ElementsAre(EnumOption().setEnabled(false)));
}

TEST_F(Builders, TheFirstControllerOfAnIdWins) {
  const auto first = ControllerDef().setId(u"a").setClass(u"X");
  // Both controllers have the id a. The one with class X came first and stays; the one with class
  // Y is dropped without an error.
  const auto schema = SchemaData::Builder(model)
                          .addControllers({first, ControllerDef(first).setClass(u"Y")})
                          .create();
  EXPECT_THAT(schema.getControllers().getAllValues(), ElementsAre(Value::of(first)));
}

TEST_F(Builders, ATreeIsOneTransactionAndEachElementIsAnnouncedOnce) {
  NumericOperation::Builder sum;
  sum.addOperands(NumericConstant::Builder().setValue(1)).addOperands(Ref::Builder());
  ConditionalOperation::Builder builder(model);
  // The same builder is added twice and yields two separate subtrees: one root, one branch and two
  // times three elements make eight.
  builder.addOperands(sum).addOperands(sum).addBranches(Branch::Builder());
  observe();
  const ConditionalOperation root = builder.create();

  std::vector<std::u16string> classes;
  for (const ModelElement& element : recorder.announcedCreated) {
    classes.push_back(element.getMetaClass()->getName());
    EXPECT_TRUE(element == root || element.container());
  }
  // A parent comes before its children, and a subtree is finished before the next begins. The
  // branch precedes the operands although it was added last.
  EXPECT_THAT(classes, ElementsAre(u"ConditionalOperation", u"Branch", u"NumericOperation",
                                   u"NumericConstant", u"Ref", u"NumericOperation",
                                   u"NumericConstant", u"Ref"));
  EXPECT_EQ(recorder.commits, 1);
  EXPECT_NE(builder.create(), root);
  // The second create() makes another eight elements and shares none with the first tree.
  EXPECT_EQ(model->size(), 16U);
}

TEST_F(Builders, AChildOfTheWrongClassStaysWithTheCaller) {
  ControllerRef::Builder builder(model);
  std::unique_ptr<ModelElement::Builder> child = std::make_unique<FollowsDef::Builder>();
  // The child is passed by reference and taken over only on success, so after the error the caller
  // still owns it.
  EXPECT_ERROR(builder.setOrAdd(ControllerRef::update().getProperty(), child),
               "CannotAddIncompatibleTypes");
  EXPECT_NE(child, nullptr);
  EXPECT_ERROR(builder.doSetUpdate(std::move(child)), "CannotAddIncompatibleTypes");
  EXPECT_FALSE(builder.create().hasUpdate());
}

TEST_F(Builders, ARefusedCreationLeavesNoTrace) {
  const auto state = ConfigurationState::create(model);
  const auto category = CategoryState::create(model);
  const auto tag = TagState::create(model);
  const auto param = state.createIntoParams(ParamState::Builder().setCategory(category));
  // Size and observer are set up after the legitimate elements, so the checks at the end measure
  // the refused calls alone.
  const std::size_t size = model->size();
  observe();

  ParamState::Builder clash;
  clash.setCategory(category).addTags(tag).setData(IntegerParamData::Builder());
  // Neither parameter was given a key, so both have the same default and collide in the state's
  // map.
  EXPECT_ERROR(state.createIntoParams(clash), "UniquenessConstraint");
  // With a free key the state accepts the parameter, but its two Metadata children collide with
  // each other. The failure now comes from deeper in the tree.
  clash.setKey(u"free").addMetadata(Metadata::Builder()).addMetadata(Metadata::Builder());
  EXPECT_ERROR(state.createIntoParams(clash), "UniquenessConstraint");
  EXPECT_ERROR(proxyTo(state, model).createIntoCategories(CategoryState::Builder()),
               "CannotModifyProxy");

  EXPECT_EQ(model->size(), size);
  // The refused parameter was to be linked to the category and the tag; neither may still list it.
  EXPECT_THAT(stored(category.getContents()), ElementsAre(param));
  EXPECT_FALSE(tag.hasTagged());
  EXPECT_EQ(recorder.commits, 0);
}

}  // namespace
}  // namespace model_test
