// The boxing of primitive values, of elements and of views.
#include <cmath>

#include "model/Fixture.h"

namespace model_test {
namespace {

using meta::StandardTypes;
using Boxing = ModelTest;

// Any outcome but this one error counts as readable, even a different error. Only a false answer
// is therefore conclusive, and the tests rely on that alone.
template <class T>
bool readsAs(const Value& value) {
  return support::errorIdOf([&] { value.getValue<T>(); }) !=
         "kd0:messages:CannotCastIncompatibleTypes";
}

TEST_F(Boxing, APrimitiveIsReadOnlyAsItsOwnTypeAndKind) {
  // Neither a double nor an unsigned long is converted to long, although C++ itself would do so.
  EXPECT_FALSE(readsAs<long>(Value::of(1.0)) || readsAs<long>(Value::of(1UL)));
  EXPECT_FALSE(readsAs<zqboost::optional<unsigned int>>(Value::of(Operator::EQ)));

  // An absent string still has a type: it reads as an optional string without a value, but not as
  // a plain string or an optional bool.
  const Value none = Value::none(StandardTypes::stringMeta());
  EXPECT_FALSE(readsAs<std::u16string>(none) || readsAs<zqboost::optional<bool>>(none));
  EXPECT_FALSE(none.getValue<zqboost::optional<std::u16string>>().has_value());
  EXPECT_EQ(Value({StandardTypes::stringMeta(), ValueFlags::Single}).getValue<std::u16string>(),
            u"");
}

TEST_F(Boxing, APayloadNeverGetsAnotherType) {
  const meta::Property symbol = Ref::symbol().getProperty();
  EXPECT_ERROR(Value::createPrimitiveValue(symbol, true), "CannotCastIncompatibleTypes");
  EXPECT_ERROR(Value::createElementValue(symbol, Ref()), "CannotCastIncompatibleTypes");
  EXPECT_ERROR(Value::ofEnum(symbol->getType(), 1), "CannotCastIncompatibleTypes");
  // Without a property there is no type to compare with, hence the different error.
  EXPECT_ERROR(Value::createPrimitiveValue(meta::Property(), true), "InvalidValue");
}

TEST_F(Boxing, RealsCompareAsNumbers) {
  EXPECT_EQ(Value::of(0.0), Value::of(-0.0));
  // The two zeros differ in their sign bit, so a hash of the raw bits would break the rule that
  // equal values have equal hashes.
  EXPECT_EQ(Value::of(0.0).hash(), Value::of(-0.0).hash());
  EXPECT_NE(Value::of(std::nan("")), Value::of(std::nan("")));
}

TEST_F(Boxing, AnElementHasItsOwnClassWhileItLivesAndElseThePropertys) {
  const meta::Property then = Branch::then().getProperty();
  const ExprValue ref = Ref::create(model);
  // No property is given, so the type can come only from the element.
  const Value live = Value::createElementValue(meta::Property(), ref);
  EXPECT_EQ(live.getValue<Ref>(), ref);
  EXPECT_EQ(live.getValue<ModelElement>(), ref);
  EXPECT_FALSE(readsAs<Branch>(live) || readsAs<ModelElement>(Value::of(EvalDef())));

  ref.destroy();
  // The destroyed handle and the null one behave alike: both take the type of `then`, so reading
  // them as Ref is refused, although one of them was a Ref.
  for (const ExprValue& absent : {ref, ExprValue()}) {
    const Value value = Value::createElementValue(then, absent);
    EXPECT_EQ(value.getValue<ExprValue>(), absent);
    EXPECT_FALSE(readsAs<Ref>(value));
  }
}

TEST_F(Boxing, OnlyAViewOfValuesIsReadAsAPrimitiveCollection) {
  const auto def = ParamDef::create(model);
  const auto viewOf = [&](const char16_t* name) {
    return def->getPropertyValue(propertyOf(def, name));
  };
  // Comparing addresses shows that the value refers to the element's own collection and not to a
  // copy.
  EXPECT_EQ(&viewOf(u"Logic").getValue<AbstractPrimitiveCollection&>(), &def.getLogic());
  EXPECT_FALSE(readsAs<std::vector<EvalDef>>(viewOf(u"Logic")));
  // The last of these has the type description of the `Logic` view but no collection behind it.
  for (const Value& other : {viewOf(u"Follows"), viewOf(u"Key"), Value::of(std::vector<EvalDef>()),
                             Value(viewOf(u"Logic").getMeta())}) {
    EXPECT_FALSE(readsAs<AbstractPrimitiveCollection&>(other));
  }
}

}  // namespace
}  // namespace model_test
