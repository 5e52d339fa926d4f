/*
 * Decides which C++ functions, field and helper kind a property gets, and returns them as data for
 * the templates. `memberCodeOf` runs a short-lived `Speller`, which picks one method by the
 * property's kind; that method sets the kind and field type and then adds groups of functions for
 * the accessors, the builder level and the chainable calls. Keys of maps need cooperation between
 * two places: the setter made for the key's owner may be virtual, and `keyOverridesOf` makes the
 * matching overrides for derived classes.
 */
#include "renderers/MemberCode.h"

#include <algorithm>
#include <set>

#include "render/Names.h"

namespace modelgen {
namespace {

// Shared by the key setter and its overrides, whose parameter types must agree for `override` to
// compile.
const Parameter kKeyParameter{"const std::u16string&", "value"};
const Parameter kChildParameter{"std::unique_ptr<kd::zero::ModelElement::Builder>", "child"};
const Parameter kUuidParameter{.type = "const kd::zero::Uuid&", .name = "uuid", .isOptional = true};

/// Adds up the code of one property from the groups of functions that its kind has.
class Speller {
 public:
  explicit Speller(const Property& property)
      : m_property(property),
        m_name(property.name),
        m_constant(constantName(property)),
        m_field(fieldName(property)),
        m_target(nameOf(*property.type)) {}

  // Callable only on a temporary, because it moves the collected code out and leaves nothing for a
  // second call.
  MemberCode spell() && {
    switch (m_property.kind) {
      case PropertyKind::Attribute:
      case PropertyKind::OptionalAttribute: attribute(); break;
      case PropertyKind::HostArray: hostArray(); break;
      case PropertyKind::ValueList:
      case PropertyKind::ValueMap: valueCollection(); break;
      case PropertyKind::Reference:
      case PropertyKind::Containment: singleElement(); break;
      case PropertyKind::ElementSequence:
      case PropertyKind::ElementSet:
      case PropertyKind::ElementMap: elementCollection(); break;
      case PropertyKind::View: view(); break;
    }
    return std::move(m_code);
  }

 private:
  const Package& package() const { return *m_property.owner->package; }
  std::string nameOf(const Type& type) const { return cppName(type, package()); }
  // For the property Key, `call("set", "value")` gives "kKey.set(*this, value);", and without
  // arguments "kKey.set(*this);". The semicolon is included, so the result can only end a
  // statement.
  std::string call(const std::string& function, const std::string& arguments = {}) const {
    return m_constant + "." + function + "(*this" + (arguments.empty() ? "" : ", ") + arguments +
           ");";
  }

  // The kind names both the header and the class in `members`: "Attribute" of bool gives
  // "members::Attribute<bool>". Without `of` there are no template arguments. Collections must
  // call this before `collectionAccessors`, which reads the field type.
  void is(const std::string& kind, const std::string& fieldType, const std::string& of = {}) {
    m_code.header = kind;
    m_code.kind = "members::" + kind + (of.empty() ? "" : "<" + of + ">");
    m_code.fieldType = fieldType;
  }

  void reader(const std::string& result, const std::string& verb, const std::string& expression) {
    m_code.accessors.push_back({.result = result,
                                .name = verb + m_name,
                                .statement = "return " + expression + ";",
                                .isConst = true,
                                .isInline = true});
  }

  // The reference points into `accessors` and may dangle once another accessor is added, so a
  // caller has to adjust the function first.
  Function& setter(const Parameter& value, const std::string& function = "set") {
    return m_code.accessors.emplace_back(Function{.result = "void",
                                                  .name = "set" + m_name,
                                                  .parameters = {value},
                                                  .statement = call(function, value.name)});
  }

  /// `doSetX` or `doAddX`, and the chainable `setX` or `addX` that passes it `argument`.
  void collector(const std::string& verb, const Parameter& stored, const std::string& pending,
                 const Parameter& given, const std::string& argument) {
    // With the verb "add" and the property Entry, this makes "doAddEntry", which calls
    // `kEntry.addPending`, and "addEntry", which calls "this->doAddEntry".
    const std::string levelName = "do" + upperFirst(verb) + m_name;
    m_code.builderLevel.push_back({.result = "void",
                                   .name = levelName,
                                   .parameters = {stored},
                                   .statement = call(verb + "Pending", pending)});
    m_code.chainable.push_back({.name = verb + m_name,
                                .parameters = {given},
                                .statement = "this->" + levelName + "(" + argument + ");"});
  }
  // For values that are stored just as they are given.
  void collector(const std::string& verb, const Parameter& value) {
    collector(verb, value, value.name, value, value.name);
  }

  // Unlike `reader`, this adds no semicolon, so `statement` must bring its own, as the result of
  // `call` does.
  void pendingGetter(const std::string& result, const std::string& statement) {
    m_code.builderLevel.push_back({.result = result,
                                   .name = "get" + m_name,
                                   .statement = "return " + statement,
                                   .isConst = true});
  }

  void clearer() {
    m_code.builderLevel.push_back(
        {.result = "void", .name = "doClear" + m_name, .statement = call("clearPending")});
  }

  // Makes the emptiness test and a const and a changeable getter with the same body. `statement`
  // must end in a semicolon.
  void collectionAccessors(const std::string& statement, bool isInline) {
    reader("bool", "has", "!" + m_field + ".empty()");
    const Function getter{.statement = "return " + statement, .isInline = isInline};
    Function& constant = m_code.accessors.emplace_back(getter);
    constant.result = "const " + m_code.fieldType + "&";
    constant.name = "get" + m_name;
    constant.isConst = true;
    // May move the elements of `accessors`, so `constant` must not be used from here on.
    Function& changeable = m_code.accessors.emplace_back(getter);
    changeable.result = m_code.fieldType + "&";
    changeable.name = "get" + m_name + "Mutable";
  }

  // For contained elements only. The verb is "set" for a single child and "add" for a collection.
  // The chainable function passes on `child->clone()` rather than the caller's builder, and the
  // builder level then moves that pointer along.
  void childOperations(const std::string& verb) {
    const Parameter wrapper{"members::BuilderWrapper<" + m_target + ">", "child"};
    m_code.accessors.push_back({.result = m_target,
                                .name = "createInto" + m_name,
                                .parameters = {wrapper, kUuidParameter},
                                .statement = "return " + call("createInto", "child, uuid"),
                                .needsTarget = true});
    collector(verb, kChildParameter, "std::move(child)", wrapper, "child->clone()");
  }

  /// A number or a truth value is passed by value, anything else by reference.
  Parameter valueParameter(const std::string& type) const {
    // Enumerations are not primitive and so go by reference. A plain bool gives "bool", an
    // optional one "const zqboost::optional<bool>&".
    const bool isSmall =
        m_property.type->isPrimitive() && !m_property.type->isText() && !m_property.isOptional();
    return {isSmall ? type : "const " + type + "&", "value"};
  }

  void attribute() {
    const std::string type = cppType(m_property, package());
    const Parameter value = valueParameter(type);
    const std::string byDefault = cppDefault(m_property, package());
    // A scalar gets its default even if that is "{}", because an enumeration field without an
    // initializer would hold an indeterminate value. Other types with "{}" are left to their
    // default constructor.
    if (isScalar(m_property) || byDefault != "{}") m_code.fieldDefault = byDefault;
    // Scalars are returned by value. This differs from the parameter type for enumerations, which
    // are taken by const reference.
    reader(isScalar(m_property) ? type : value.type, "get", m_field);
    // A property that serves as the key of some map needs the `Key` kind and a setter that takes
    // the maps into account.
    if (m_property.keyedMaps.empty()) {
      is("Attribute", type, type);
      setter(value);
    } else {
      is("Key", type);
      m_code.argument = "members::Key::via<Impl, &Impl::set" + m_name + ">";
      keySetter();
    }
    collector("set", value);
    pendingGetter(type, call("getPending", byDefault));
  }

  // Compares each map's element type with the key's owner. If the maps hold only the owner, the
  // setter calls "rekey" and is not virtual. If they hold only other types, it calls "set" and is
  // virtual, so that those types can override it. With both sorts it calls "rekey" and is virtual.
  void keySetter() {
    const auto holdsOwner = [&](const Property* map) { return &*map->type == m_property.owner; };
    Function& function = setter(
        kKeyParameter, std::ranges::any_of(m_property.keyedMaps, holdsOwner) ? "rekey" : "set");
    if (!std::ranges::all_of(m_property.keyedMaps, holdsOwner)) {
      function.dispatch = Function::Dispatch::Virtual;
    }
  }

  // The field is a wrapper, so the getter returns "m_x.get()" while setters take the raw pointer.
  void hostArray() {
    const Parameter value{"const qxArray*", "value"};
    is("HostArray", "hobj::PropertyArray");
    reader(value.type, "get", m_field + ".get()");
    setter(value);
    collector("set", value);
    pendingGetter(value.type, call("getPending"));
  }

  // Lists and maps share the "ValueList" kind and differ in field type and initializer. A map also
  // needs `key`, whose getter is passed as a template argument, as in
  // "kItems.makeMap<&Item::getId>(this)".
  void valueCollection() {
    if (m_property.kind == PropertyKind::ValueMap) {
      is("ValueList", "kd::zero::PrimitiveMap<std::u16string, " + m_target + ">", m_target);
      m_code.fieldInitializer =
          m_constant + ".makeMap<&" + m_target + "::get" + m_property.key->name + ">(this)";
    } else {
      is("ValueList", "kd::zero::PrimitiveSequence<" + m_target + ">", m_target);
      m_code.fieldInitializer = m_constant + ".makeSequence(this)";
    }
    collectionAccessors(m_field + ";", true);
    const Parameter value = valueParameter(m_target);
    // The braces wrap one value as a list, so both overloads of the builder function give
    // `addPending` a list.
    collector("add", value, "{value}", value, "value");
    collector("add", {"std::initializer_list<" + m_target + ">", "values"});
    clearer();
  }

  // Contained elements use "Containment", references with an opposite "Link" and the rest
  // "Reference". The field has the general element type in each case, so the getter names the
  // target type in "get<Target>".
  void singleElement() {
    const Parameter value{"const " + m_target + "&", "value"};
    is(m_property.containment ? "Containment" : (m_property.opposite ? "Link" : "Reference"),
       "kd::zero::ModelElement");
    reader("bool", "has", "static_cast<bool>(" + m_field + ")");
    m_code.accessors.push_back({.result = m_target,
                                .name = "get" + m_name,
                                .statement = "return " + call("get<" + m_target + ">"),
                                .isConst = true,
                                .needsTarget = true});
    setter(value);
    m_code.accessors.push_back({.result = "void",
                                .name = "basicSet" + m_name,
                                .parameters = {value},
                                .statement = call("basicSet", "value"),
                                .onHandle = false});
    // Plain references stop here: they take an existing element and get no functions that create a
    // child.
    if (!m_property.containment) return collector("set", value);
    childOperations("set");
    pendingGetter(m_target, call("createPending<" + m_target + ">"));
  }

  // Takes the property as an argument because a view also needs the type of its superset.
  std::string collectionType(const Property& property) const {
    const std::string element = nameOf(*property.type);
    switch (property.multiplicity) {
      case Multiplicity::Map: return "kd::zero::ElementMap<std::u16string, " + element + ">";
      case Multiplicity::Set: return "kd::zero::UnorderedElementSet<" + element + ">";
      default: return "kd::zero::ElementSequence<" + element + ">";
    }
  }

  // Its cases must match those of `collectionType`, since the result initializes a field of that
  // type. A map names the key's getter in the target's `Impl`.
  std::string collectionMaker() const {
    switch (m_property.multiplicity) {
      case Multiplicity::Map:
        return "makeMap<" + m_target + ", &" + m_target + "::Impl::get" + m_property.key->name +
               ">";
      case Multiplicity::Set: return "makeSet<" + m_target + ">";
      default: return "makeSequence<" + m_target + ">";
    }
  }

  // The getters go through "access" and are not inline, while the "has" function reads the field
  // directly.
  void elementCollection() {
    is(m_property.containment ? "Children" : "References", collectionType(m_property));
    m_code.fieldInitializer = m_constant + "." + collectionMaker() + "(this)";
    collectionAccessors(call("access", m_field), false);
    if (m_property.containment) {
      childOperations("add");
    } else {
      collector("add", {"const " + m_target + "&", "value"});
    }
    clearer();
  }

  // The superset must be set. Its field is an argument of the initializer, and since C++
  // initializes fields in order of declaration, it has to be declared before the view. A view gets
  // no builder functions.
  void view() {
    const Property& superset = *m_property.superset;
    is("View", "kd::zero::SubsettedElementSet<" + m_target + ", " + collectionType(superset) + ">");
    m_code.fieldInitializer =
        m_constant + ".makeView<" + m_target + ">(this, " + fieldName(superset) + ")";
    collectionAccessors(m_field + ";", true);
  }

  // Declared first because the initializer of `m_target` reads it through `nameOf`. It is a
  // reference, so the property must outlive this object.
  const Property& m_property;
  std::string m_name;
  std::string m_constant;
  std::string m_field;
  std::string m_target;
  MemberCode m_code;
};

}  // namespace

std::string constantName(const Property& property) { return "k" + property.name; }

// The prefix already rules out a clash with reserved words, so `lowerFirst` is enough: "Operator"
// gives "m_operator".
std::string fieldName(const Property& property) { return "m_" + lowerFirst(property.name); }

MemberCode memberCodeOf(const Property& property) { return Speller(property).spell(); }

// Makes a setter override for each inherited key by which some map holds this type. If a map of
// Derived uses the key Name of Base, Derived overrides "setName" with "kName.rekeyInherited(*this,
// value);".
std::vector<Function> keyOverridesOf(const Type& type) {
  std::vector<Function> overrides;
  std::set<const Property*> done;
  for (const Property* map : type.holdingMaps) {
    const Property& key = *map->key;
    // A key that the type owns already has its setter from `keySetter`. The set keeps two maps
    // with the same key from producing the same override twice.
    if (key.owner == &type || !done.insert(&key).second) continue;
    overrides.push_back({.result = "void",
                         .name = "set" + key.name,
                         .parameters = {kKeyParameter},
                         .statement = constantName(key) + ".rekeyInherited(*this, value);",
                         .onHandle = false,
                         .dispatch = Function::Dispatch::Override});
  }
  return overrides;
}

}  // namespace modelgen
