// Operations as host code makes them: by name, with arrays of any kind.
#include "driver/Operation.h"
#include "fundix/Exception.h"
#include "hobj/Host.h"
#include "kd/zero/hb/HostObjects.h"
#include "kd/zero/hb/MetaMarshalerRegistry.h"

namespace driver {
namespace {

using meta::Property;

const hobj::Host host;

bool isAny(const Property&) { return true; }
bool isMany(const Property& p) { return p->isMany(); }
bool isContainment(const Property& p) { return p->isComposite() && holdsElements(p); }

qxArray objectOf(const ModelElement& element) {
  return hb::announceElement(element, ModelElement::metaClass());
}

// May answer fewer than `count` elements, or none, as empty picks are left out.
qxArray elementsFor(Arguments& pick, const Place& place, std::size_t count) {
  std::vector<ModelElement> elements;
  for (; count > 0; --count) {
    if (const ModelElement picked = pick.elementFor(place); picked.get())
      elements.push_back(picked);
  }
  return hb::announceElements(elements, place.property->getType());
}

qxArray arrayFor(Arguments& pick, const Place& place) {
  // One time in eight the array has nothing to do with the property, to see it refused or
  // converted.
  if (pick.oneIn(8)) return pick.array();
  std::size_t count = place.property->isMany() ? 1 + pick.below(3) : 1;
  if (holdsElements(place.property)) return elementsFor(pick, place, count);
  // An `IMsgIDException` while the values are made does not spoil the plan: an arbitrary array is
  // offered instead.
  try {
    const auto marshaler = hb::marshalerOf(place.property->getType());
    if (!place.property->isMany()) return marshaler->toQxArray(pick.valueFor(place));
    std::vector<Value> values;
    for (; count > 0; --count) values.push_back(pick.valueFor(place));
    return marshaler->fromValueVector(values);
  } catch (const fundix::core::except::IMsgIDException&) {
    return pick.array();
  }
}

// Describes an object as a structure: its class first, then up to two properties, with contained
// objects nested in the same form.
qxArray initializerFor(Arguments& pick, const meta::Class& type, int depth = 0) {
  std::vector<qxArray::Field> fields = {{"MetaClass", type->getQualifiedName()}};
  pick.noted("{");
  // At depths 0 and 1 this gives 0 to 2 fields. At depth 2 `below(1)` is 0, so the structure has
  // only its `MetaClass` and the recursion ends.
  for (std::size_t count = pick.below(depth < 2 ? 3 : 1); count > 0; --count) {
    const Property property = pick.noted(pick.propertyOf(type));
    // With at most two fields after `MetaClass`, a look at the last one is enough to keep a name
    // from appearing twice.
    if (!property || fields.back().first == nameOf(property)) break;
    fields.emplace_back(nameOf(property),
                        isContainment(property)
                            ? initializerFor(pick, pick.classFor(property), depth + 1)
                            : arrayFor(pick, {{}, property}));
  }
  pick.noted("}");
  return qxArray::structure(std::move(fields));
}

Step construct(Arguments& pick) {
  const meta::Class type = pick.newClass();
  const Model model = pick.side().model;
  const Uuid uuid = pick.uuid();
  const hobj::Host::Inputs inputs = {hb::announceModel(model), initializerFor(pick, type),
                                     toString(uuid)};
  // The result of the call is not used; `creating` finds the new element by the UUID that was
  // passed in.
  return creating(model, uuid, [=] { host.construct(type->getDottedName(), inputs); });
}

Step createInto(Arguments& pick) {
  pick.newClass();  // Applies only while there is room.
  const Place place = pick.place(isContainment);
  // The place may lack an owner. The call is made all the same, and a model is still needed to
  // look for the element in.
  const Model model = place.owner ? place.owner.getModel() : pick.side().model;
  const Uuid uuid = pick.uuid();
  const hobj::Host::Inputs inputs = {initializerFor(pick, pick.classFor(place.property)),
                                     toString(uuid)};
  Step step = creating(model, uuid, [=] {
    host.call(objectOf(place.owner), "createInto" + nameOf(place.property), inputs);
  });
  // If the call is refused, the new element may remain, but `attempt` then insists that it has no
  // container.
  step.mayOrphan = true;
  return step;
}

Step get(Arguments& pick) {
  const Place place = pick.place(isAny);
  return {[=] { host.get(objectOf(place.owner), nameOf(place.property)); }};
}

Step set(Arguments& pick) {
  const Place place = pick.place(isAny);
  // The array is made while planning, since it uses up choices. Repeated attempts at the step thus
  // send the same value.
  return {[=, value = arrayFor(pick, place)] {
    host.set(objectOf(place.owner), nameOf(place.property), value);
  }};
}

/// A method of a collection object, which now and then is the one of an earlier step.
Step callCollection(Arguments& pick) {
  constexpr const char* kMethods[] = {"add",      "add",      "add",      "remove",
                                      "insert",   "contains", "getByKey", "at",
                                      "removeAt", "clear",    "toArray",  "keys"};
  const Place place = pick.place(isMany);
  const std::string_view method = pick.noted(pick.among(kMethods));
  const qxArray index = static_cast<double>(pick.index(2));
  const bool byIndex = method == "at" || method == "removeAt";
  // `at` and `removeAt` take the index first. The others get a value first and the index second,
  // which `insert` needs.
  const hobj::Host::Inputs inputs = {byIndex ? index : arrayFor(pick, place), index};
  const bool afresh = !pick.noted<std::size_t>(pick.oneIn(8));
  // `kept` refers to the world, so a collection object fetched here serves later steps as well.
  // When it is not fetched afresh, it may belong to another place than `place`, for which the
  // inputs were chosen, and its owner may have changed since.
  return {[=, &kept = pick.world.keptByHost] {
    if (afresh) kept = host.get(objectOf(place.owner), nameOf(place.property));
    host.call(kept, method, inputs);
  }};
}

Step destroy(Arguments& pick) {
  return {[victim = pick.anyElement()] { host.call(objectOf(victim), "destroy"); }};
}

constexpr Operation kOperations[] = {
    {"host construct", 5, Promise::AllOrNothing, construct},
    {"host createInto", 8, Promise::AllOrNothing, createInto},
    {"host get", 4, Promise::NoChange, get},
    {"host set", 9, Promise::AllOrNothing, set},
    {"host collection method", 10, Promise::AllOrNothing, callCollection},
    {"host destroy", 1, Promise::Destruction, destroy},
};

}  // namespace

std::span<const Operation> hostOperations() { return kOperations; }

}  // namespace driver
