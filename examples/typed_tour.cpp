// A tour of the typed API: a schema, its runtime state and a saved profile.
#include <iostream>

#include <fundix/Text.h>
#include <vevidiri/config_datamodel.h>

using namespace std::string_literals;
using namespace vevidiri::internal;
using namespace vevidiri::internal::config;
using fz::i18n::ustring_to_utf8;

namespace {

/// Two parameters. "UnrollLimit" follows a rule: it is visible while "Optimize" is on.
schema::SchemaData buildSchema(const kd::zero::Model& model) {
  // The builders only describe the elements. None of the nested ones is created by hand: the
  // single `create` at the end makes the schema with its parameters, the rule and the rule's
  // expression.
  schema::FollowsDef::Builder rule;
  rule.setAttribute(u"Visible")
      .setExpr(expr::BooleanOperation::Builder(model)
                   .setOperator(expr::Operator::EQ)
                   .addOperands(expr::Ref::Builder(model).setSymbol(u"Optimize"))
                   .addOperands(expr::BooleanConstant::Builder(model).setValue(true)));
  return schema::SchemaData::Builder(model)
      .addParams(schema::ParamDef::Builder().setKey(u"Optimize"))
      .addParams(schema::ParamDef::Builder().setKey(u"UnrollLimit").addFollows(rule))
      .create();
}

// Reads everything from the state at the time of the call, so `main` can use it after each change.
// Each parameter needs data, either an integer or a boolean.
void show(const runtime::ConfigurationState& state) {
  for (const auto& [key, param] : state.getParams()) {
    std::cout << "   " << ustring_to_utf8(key) << " = ";
    // `as` gives an empty handle if the data has another type, which makes the condition false.
    // The other branch then reads the data as a boolean without a further test.
    if (const auto number = param.getData().as<data::IntegerParamData>()) {
      std::cout << number.getValue();
    } else {
      std::cout << std::boolalpha << param.getData().as<data::BooleanParamData>().getValue();
    }
    // A parameter may have no category, as happens in step 6 once the category is destroyed, so
    // this is tested before the key is read.
    if (param.hasCategory()) std::cout << ", in " << ustring_to_utf8(param.getCategory().getKey());
    for (const runtime::TagState& tag : param.getTags()) {
      std::cout << ", #" << ustring_to_utf8(tag.getId());
    }
    std::cout << '\n';
  }
}

}  // namespace

int main() {
  const auto model = kd::zero::Model::create();

  std::cout << "1. Build a schema\n";
  const schema::SchemaData schema = buildSchema(model);
  const schema::FollowsDef rule = schema.getParams()[u"UnrollLimit"].getFollows()[0];
  // `getExpr` and the operands have general types, so `as` narrows them step by step. Operand 0 is
  // the reference to "Optimize" because `buildSchema` adds it before the constant.
  const auto source = rule.getExpr().as<expr::Operation>().getOperands()[0].as<expr::Ref>();
  std::cout << "   " << schema.getParams().size() << " parameters; "
            << ustring_to_utf8(rule.getAttribute()) << " of UnrollLimit follows "
            << ustring_to_utf8(source.getSymbol()) << '\n';

  std::cout << "2. Make its runtime state\n";
  const auto state = runtime::ConfigurationState::create(model);
  schema.setRuntimeState(state);
  const auto speed = state.createIntoCategories(runtime::CategoryState::Builder().setKey(u"Speed"));
  const auto expert = state.createIntoTags(runtime::TagState::Builder().setId(u"expert"));
  state.createIntoParams(runtime::ParamState::Builder()
                             .setKey(u"Optimize")
                             .setCategory(speed)
                             .setData(data::BooleanParamData::Builder().setValue(true)));
  // Created with only a key. Its data, category and tag are set one by one below, and the data
  // must be there before `show` reads it.
  const auto limit = state.createIntoParams(runtime::ParamState::Builder().setKey(u"UnrollLimit"));
  const auto value = data::IntegerParamData::create(model);
  value.setName(u"Loop unrolling limit"s);
  value.setValue(8);
  limit.setData(value);
  speed.getContentsMutable().add(limit);  // Either end of a link sets the other.
  limit.getTagsMutable().add(expert);
  show(state);

  std::cout << "3. Save a profile\n";
  const auto store = ext::ConfigStore::create(model);
  state.setConfigStore(store);
  // `createIntoProfiles` both stores the profile and returns it, so it can be made the active one
  // in the same statement. The entry gets data of its own with the number 8, not the parameter's
  // element, so the later change to 64 does not touch it.
  store.setActiveProfile(
      store.createIntoProfiles(ext::ConfigProfile::Builder().setId(u"fast").addValues(
          ext::ConfigEntry::Builder()
              .setKey(limit.getKey())
              .setData(data::IntegerParamData::Builder().setValue(value.getValue())))));
  for (const auto& [key, entry] : store.getActiveProfile().getValues()) {
    std::cout << "   fast: " << ustring_to_utf8(key) << " = "
              << entry.getData().as<data::IntegerParamData>().getValue() << '\n';
  }

  std::cout << "4. Rename a key; the map follows\n";
  limit.setKey(u"MaxUnroll");
  show(state);

  std::cout << "5. Try a key that is taken\n";
  try {
    // The other parameter holds this key. Only the uniqueness error is caught here; another
    // exception would leave `main`.
    limit.setKey(u"Optimize");
  } catch (const kd::zero::Error<kd0::messages::UniquenessConstraint>& error) {
    std::cout << "   " << error.what() << '\n';
  }

  std::cout << "6. Change much inside a transaction\n";
  {
    // Never committed, so the end of the block undoes the three changes. The rename in step 4 came
    // before it and stays.
    const kd::zero::Transaction transaction = model.beginTransaction();
    value.setValue(64);
    speed.destroy();
    state.getParams()[u"Optimize"].destroy();
    // The same handles already see the open transaction's changes: "MaxUnroll" is left alone, with
    // the value 64 and the tag but no category.
    show(state);
  }
  std::cout << "7. It was not committed, so all is back\n";
  // Both parameters are listed again, "MaxUnroll" with the value 8, and both are in "Speed". The
  // handles taken before the transaction still work.
  show(state);
}
