// The third pass: which keys of a property go together, and what follows from them.
#include <algorithm>
#include <cmath>

#include "description/Numbers.h"
#include "description/Resolve.h"

namespace modelgen {
namespace {

using enum Multiplicity;

// An enumeration accepts the names of its literals. A class has no literals, so no text is a value
// of it, and a host array has no text form either.
bool isValueOf(const Type& type, const std::string& text) {
  if (!type.isPrimitive()) {
    return std::any_of(type.literals.begin(), type.literals.end(),
                       [&](const Literal& literal) { return literal.name == text; });
  }
  switch (type.notation) {
    case Notation::Boolean: return text == "true" || text == "false";
    case Notation::Text: return true;
    // A text that is no number becomes NAN and so fails the same test as one that parses to an
    // infinity or NAN.
    case Notation::Real: return std::isfinite(parseNumber<double>(text).value_or(NAN));
    case Notation::Int32: return parseNumber<std::int32_t>(text).has_value();
    case Notation::Int64: return parseNumber<std::int64_t>(text).has_value();
    case Notation::UInt32: return parseNumber<std::uint32_t>(text).has_value();
    case Notation::UInt64: return parseNumber<std::uint64_t>(text).has_value();
    case Notation::HostArray: break;
  }
  return false;
}

// Serves a property's own default and a subclass's redefinition alike; `where` lets the error
// point at the one that was written.
void checkInitialValue(const Property& property, const std::string& text, const Location& where) {
  const Type& type = *property.type;
  require(!property.isOptional(), where, "an optional value starts unset");
  require(isValueOf(type, text), where, quoted(text) + " is not a value of " + quoted(type.name));
}

// A view is recognized first, whatever its multiplicity, which `checkView` later compares with
// that of its superset. Only an optional element falls through to the error.
PropertyKind kindOfElements(const Property& property) {
  if (property.isDerived()) return PropertyKind::View;
  switch (property.multiplicity) {
    case Single: return property.containment ? PropertyKind::Containment : PropertyKind::Reference;
    case Sequence: return PropertyKind::ElementSequence;
    case Set: return PropertyKind::ElementSet;
    case Map: return PropertyKind::ElementMap;
    case Optional: break;
  }
  throw DescriptionError(property.location, "an element needs no 'optional': it may be empty");
}

PropertyKind kindOfValues(const Property& property) {
  // These keys make sense for elements only, so they are refused before the multiplicity is looked
  // at.
  require(!property.containment && !property.opposite && !property.superset && !property.sameModel,
          property.location, quoted(property.type.name) + " is not a class");
  if (property.type->isHostArray()) {
    require(property.multiplicity == Single, property.location, "a host array is a single value");
    return PropertyKind::HostArray;
  }
  switch (property.multiplicity) {
    case Optional: return PropertyKind::OptionalAttribute;
    case Single: return PropertyKind::Attribute;
    case Sequence: return PropertyKind::ValueList;
    case Map: return PropertyKind::ValueMap;
    case Set: break;
  }
  throw DescriptionError(property.location, "only elements form a set: use a unique sequence");
}

// A default of null has no text to check, but it too is refused for collections and for classes.
void checkDefault(const Property& property) {
  if (property.defaultValue.state == Default::State::Absent) return;
  require(!property.isMany() && !property.type->isClass(), property.location,
          "only a single value has a default");
  if (property.defaultValue.state == Default::State::Text) {
    checkInitialValue(property, property.defaultValue.text, property.location);
  }
}

// The first check works both ways: a map without a key fails, and so does a key on anything else.
// After it, only maps get past the early return. A map of values needs no containment, as its type
// is not a class.
void checkKey(const Property& property) {
  require(property.key.written() == (property.multiplicity == Map), property.location,
          "a map, and only a map, has a key");
  if (!property.key) return;
  require(property.key->type->isText() && property.key->multiplicity == Single,
          property.key.location, "the key " + quoted(property.key.name) + " is no single String");
  require(property.containment || !property.type->isClass(), property.location,
          "a map of elements must contain them");
}

// Both ends must name each other, which is compared by address and relies on properties that never
// move. Each end passes through here itself, so neither may contain. That rules out maps as well,
// since `checkKey` makes a map of elements contain them.
void checkOpposite(const Property& property) {
  if (!property.opposite) return;
  require(property.opposite->opposite.target == &property, property.opposite.location,
          quoted(property.opposite.name) + " does not name this property as its opposite");
  // Any element that has the other end can put itself into this one.
  require(property.opposite->owner == property.type.target, property.opposite.location,
          quoted(property.type.name) + " only inherits " + quoted(property.opposite.name));
  require(!property.containment && (property.multiplicity != Sequence || property.unique),
          property.location, "a two-way link neither contains nor repeats its elements");
}

// A view selects from a stored sequence or set, so a view of a view is refused. Its type may be
// the same as that of the superset or a subclass of it.
void checkView(const Property& view) {
  if (!view.superset) return;
  const Property& all = *view.superset;
  require(!all.isDerived() && (all.multiplicity == Sequence || all.multiplicity == Set) &&
              view.multiplicity == all.multiplicity && view.type->conformsTo(*all.type),
          view.superset.location, "this cannot be a subset of " + quoted(all.name));
  require(!view.containment && !view.opposite && !view.unique, view.location,
          "a view takes its containment, opposite and uniqueness from its superset");
}

// Relies on `kind`, which must be set by then. A view has a kind of its own and so never passes as
// assignable, even over a contained sequence.
void checkHostAccess(const Property& property) {
  using enum PropertyKind;
  if (property.host == HostAccess::Assignable) {
    require(property.kind == ElementSequence && property.containment, property.location,
            "'assignable' is for a sequence of contained elements");
  } else if (property.host == HostAccess::ReadOnly) {
    require(property.kind == ValueList || property.kind == ValueMap, property.location,
            "'readOnly' is for a collection of values");
  }
}

// Stored elements always qualify. Primitive values and enumerations do so only if a default is
// written, and null counts: a String with a null default is queryable, one without a default is
// not.
bool isQueryable(const Property& property) {
  const Type& type = *property.type;
  if (!property.owner->isClass() || type.isHostArray() || type.isValueType()) return false;
  if (type.isClass()) return !property.isDerived();
  return property.defaultValue.state != Default::State::Absent;
}

// The order matters: the checks see `unique` as it was written, and only afterwards is it widened
// to single values and sets. Widened earlier, it would make `checkView` refuse every view of a
// set.
void classifyProperty(Property& property) {
  const Type& type = *property.type;
  require(property.owner->isClass() || (type.isPrimitive() && !type.isHostArray()),
          property.location, "a field is a Boolean, a number or a String");
  require(!property.unique || property.multiplicity == Sequence, property.location,
          "'unique' is for a sequence");
  property.kind = type.isClass() ? kindOfElements(property) : kindOfValues(property);
  checkDefault(property);
  checkKey(property);
  checkOpposite(property);
  checkView(property);
  checkHostAccess(property);

  // Compares by the order of the enumerators, so Optional, Single and Sequence count as ordered,
  // while Set, Map and views do not.
  property.ordered = property.multiplicity <= Sequence && !property.isDerived();
  property.unique = property.unique || !property.isMany() || property.multiplicity == Set;
  property.queryable = isQueryable(property);
}

// The property must come from a superclass, as an own property states its default directly. An
// optional property or one of a class type fails in `checkInitialValue`.
void checkRedefinition(const Redefinition& redefinition, const Type& type) {
  const Link<Property>& property = redefinition.property;
  require(property->owner != &type && !property->isMany(), property.location,
          quoted(property.name) + " is no inherited single value");
  checkInitialValue(*property, redefinition.text, property.location);
}

// Inherited properties are counted, not looked up by index, so a class may be visited before its
// superclass. With three inherited properties, one of them a view, the count reaches 2 and the
// first stored property of the class gets index 3. The count starts from the zero in `Type`, so
// this may run only once per type.
void assignIndexes(Type& type) {
  for (const Property* property : type.allProperties()) {
    if (property->owner != &type && !property->isDerived()) ++type.propertyCount;
  }
  for (Property& property : type.properties) {
    if (!property.isDerived()) property.index = ++type.propertyCount;
  }
}

}  // namespace

// Fields of value types are classified like properties but keep index 0, since only classes are
// numbered.
void classify(Description& description) {
  forEachType(description, [](Type& type) {
    for (Property& property : type.properties) classifyProperty(property);
    for (const Redefinition& each : type.redefinitions) checkRedefinition(each, type);
    if (type.isClass()) assignIndexes(type);
  });
}

}  // namespace modelgen
