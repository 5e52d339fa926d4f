// Operations through reflection, builders and the generic interfaces, which reach every class.
#include <algorithm>

#include "driver/Operation.h"
#include "kd/zero/AbstractPrimitiveCollection.h"
#include "kd/zero/GenericPrimitiveInterface.h"
#include "kd/zero/GenericSequenceInterface.h"

namespace driver {

// The new element is found by its UUID, not by a result, so `made` also finds one that a throwing
// call left behind.
Step creating(const Model& model, const Uuid& uuid, std::function<void()> perform) {
  // Looked up while planning. If the UUID is already taken in `model`, `made` answers an empty
  // handle, and the older element is not mistaken for a new one.
  const ModelElement rival = model.findElement(uuid);
  const auto made = [=] { return rival ? ModelElement() : model.findElement(uuid); };
  return {.perform = std::move(perform), .made = made};
}

namespace {

using meta::Property;

bool isAny(const Property&) { return true; }
bool isAttribute(const Property& p) { return !p->isMany() && !holdsElements(p); }
bool isReference(const Property& p) { return !p->isMany() && holdsElements(p); }
bool isValues(const Property& p) { return p->isMany() && !holdsElements(p); }
// `changeValueAt` casts to the sequence interface without a check and relies on this condition.
// Qualified collections are left out.
bool isValueList(const Property& p) {
  return isValues(p) && p->isOrdered() && !p->getQualifiedBy();
}
bool isElements(const Property& p) { return p->isMany() && holdsElements(p); }
bool isStored(const Property& p) { return isElements(p) && !p->isDerived(); }
bool isView(const Property& p) { return p->isDerived(); }
// The index operations cast to `GenericSequenceInterface` on the strength of this.
bool isSequence(const Property& p) { return isStored(p) && p->isOrdered(); }
// On a two-way set, `resolveLocal` is defined to leave the other end alone.
bool resolvesLocally(const Property& p) { return isSequence(p) || (isStored(p) && !isTwoWay(p)); }

GenericCollectionInterface& genericOf(const Place& place) {
  return *collectionOf(place.owner, place.property).getGenericInterface();
}

// Looks at what is stored rather than reading the property, so that the check does not itself
// exchange proxies.
bool holds(const Place& place, const ModelElement& element) {
  return std::ranges::count(storedIn(place.owner, place.property), element) != 0;
}

/// A step after which the property holds `element`, unless that is dead or a proxy.
Step storing(const Place& place, const ModelElement& element, std::function<void()> perform) {
  const auto verify = [=] {
    // Judged after the call, not while planning. An empty handle leaves nothing to look for, so
    // setting a value that is no element passes here.
    if (!element || element.isProxy() || !place.owner || place.owner.isProxy()) return;
    if (isView(place.property)) return;  // Reading it would resolve proxies.
    expect(holds(place, element), "What was stored is not there.");
  };
  return {.perform = std::move(perform), .verify = verify};
}

// Life and death

Step build(Arguments& pick, const meta::Class& type, const Model& model, const Uuid& uuid) {
  // The builder gets its contents while planning and is shared by all copies of the step, so each
  // attempt creates from the same input.
  const std::shared_ptr<ModelElement::Builder> builder = pick.builder(type, model);
  return creating(model, uuid, [=] { builder->create(uuid); });
}

Step create(Arguments& pick) {
  const meta::Class type = pick.newClass();
  const Model model = pick.side().model;
  return build(pick, type, model, pick.uuid());
}

/// What a proxy stands for, a successor to the dead, or a twin in the other model.
Step createAgain(Arguments& pick) {
  const ModelElement pattern = pick.anyElement();
  // The class and UUID are those of the pattern, but the model is drawn anew. If it is the
  // pattern's own and the pattern still lives there, the UUID is taken and `creating` reports
  // nothing made.
  return build(pick, pattern.getMetaClass(), pick.side().model, pattern.getUuid());
}

Step createProxy(Arguments& pick) {
  const ModelElement target = pick.anyElement();
  const Model model = pick.side().model;
  // Shared, because `perform` writes the handle and `made` reads it. If `perform` throws, the
  // handle stays empty.
  const auto proxy = std::make_shared<ModelElement>();
  return {.perform = [=, &pick] { *proxy = pick.proxyTo(target, model); },
          .made = [=] { return *proxy; }};
}

Step destroy(Arguments& pick) {
  const ModelElement victim = pick.anyElement();
  // `checkSuccess` asks nothing about deaths of a `Destruction`, so this does: the victim and all
  // it contained must be dead, and every other real element alive. The old snapshot is used
  // because the containers must be those from before the call.
  const auto verify = [&world = pick.world, before = pick.world.now, dead = Entry(victim)] {
    for (const State& was : before->states) {
      if (!was.self.isReal()) continue;
      const State* level = &was;
      // Climbs from each element towards its root and stops at the victim. If A holds B and B
      // holds C, destroying B dooms C, whose climb meets B, but spares A, whose climb runs out. A
      // proxy also stops the climb and dooms nobody.
      while (level && level->self.isReal() && level->self != dead)
        level = before->find(level->container);
      const bool doomed = level && level->self.isReal();
      if (world.now->find(was.number)->self.alive == doomed)
        fail(was, doomed ? "has survived" : "has died");
    }
  };
  return {.perform = [=] { victim.destroy(); }, .verify = verify};
}

// Single values

Step set(Arguments& pick, const Place& place) {
  const Value value = pick.valueFor(place);
  // One set in three asks for proxies to be left as they are.
  const Tag tag = pick.oneIn(3) ? Tag::NO_PROXY_RESOLVE : Tag::PUBLIC_ACCESS;
  pick.noted(tag == Tag::PUBLIC_ACCESS ? "resolving" : "not resolving");
  return storing(place, value.element(),
                 [=] { place.owner->setPropertyValue(place.property, value, tag); });
}

Step setAttribute(Arguments& pick) { return set(pick, pick.place(isAttribute)); }
Step setReference(Arguments& pick) { return set(pick, pick.place(isReference)); }

/// Any property of any class.
Step setBlindly(Arguments& pick) {
  const ModelElement owner = pick.anyElement();
  // Only the property of the place is used. The owner is drawn separately and may be of a class
  // without it, which the call then has to refuse.
  return set(pick, {owner, pick.place(isAny).property});
}

// Changes the property by which a container files one of its elements. The entry then has to move
// to its new key, or `checkInvariants` finds it under the wrong one.
Step rekey(Arguments& pick) {
  std::vector<Place> keys;
  for (const auto& [number, element] : pick.world.roster.members()) {
    // The qualifier belongs to the containing feature, but it is a property of the element itself,
    // which is therefore the owner of the place.
    const Property& feature = element->containmentFeature();
    if (feature && feature->getQualifiedBy()) keys.push_back({element, feature->getQualifiedBy()});
  }
  if (keys.empty()) throw NotApplicable();
  const Place key = pick.among(keys);
  return set(pick, {pick.noted(key.owner), pick.noted(key.property)});
}

// Collections of values

Step changeValues(Arguments& pick) {
  const Place place = pick.place(isValues);
  auto& values = collectionOf<AbstractPrimitiveCollection>(place.owner, place.property);
  const Value value = pick.valueFor(place);
  // Of eight actions, 0 clears, 1 copies the collection onto itself, 2 and 3 remove, and 4 to 7
  // add, so that collections tend to grow.
  return {[=, &values, action = pick.noted(pick.below(8))] {
    if (action == 0) return values.clear();
    if (action == 1) return values.copyContents(values);
    action < 4 ? values.genericRemove(value) : values.genericAdd(value);
  }};
}

Step changeValueAt(Arguments& pick) {
  const Place place = pick.place(isValueList);
  auto& values = collectionOf<AbstractPrimitiveCollection>(place.owner, place.property);
  // Needs the condition in `isValueList`, as a static cast does not check the type.
  auto& list = static_cast<GenericPrimitiveSequenceInterface&>(*values.getGenericInterface());
  const Value value = pick.valueFor(place);
  const std::size_t action = pick.noted(pick.below(4));
  // Actions 2 and 3 insert, which can also be done behind the last value. With three values they
  // pick by a size of 4, the others by 3.
  const std::size_t index = pick.index(values.size() + (action > 1));
  return {[=, &list] {
    if (action == 0) return list.genericRemoveAt(index);
    action == 1 ? list.genericReplace(value, index) : list.genericInsert(value, index);
  }};
}

// Collections of elements

Step add(Arguments& pick) {
  const Place place = pick.place(isElements);
  const ModelElement element = pick.elementFor(place);
  return storing(place, element, [=] { genericOf(place).genericAdd(element); });
}

/// Offers all that fits, so that collections get long enough to have an order.
Step fill(Arguments& pick) {
  const Place place = pick.place(isStored);
  std::vector<ModelElement> elements;
  for (const auto& [number, element] : pick.world.roster.members()) {
    const bool fits = element.getMetaClass()->conformsTo(place.property->getType());
    if (fits && element != place.owner) elements.push_back(element);
  }
  return {[=] {
    // Joins the additions into one change. If one of them throws, `commit` is not reached and the
    // earlier ones must be undone, as `AllOrNothing` is checked for the whole step.
    AbstractOwnedCollection::Operation operation(collectionOf(place.owner, place.property));
    for (const ModelElement& element : elements) genericOf(place).genericAdd(element);
    operation.commit();
  }};
}

Step remove(Arguments& pick) {
  const Place place = pick.place(isElements);
  return {[=, element = pick.entryOf(place)] { genericOf(place).genericRemove(element); }};
}

Step clear(Arguments& pick) {
  const Place place = pick.place(isStored);
  return {
      .perform = [=] { genericOf(place).genericClear(); },
      .verify = [=] { expect(storedIn(place.owner, place.property).empty(), "Some are left."); }};
}

Step clearView(Arguments& pick) {
  // Listed as `Piecemeal`, so after a failure part of the view may be cleared, and `attempt` does
  // not compare the snapshots.
  return {[place = pick.place(isView)] { genericOf(place).genericClear(); }};
}

// Inserting, replacing and ensuring a position take the same arguments, so the table below
// supplies the member function to call.
template <auto change>
Step putAt(Arguments& pick) {
  const Place place = pick.place(isSequence);
  auto& sequence = static_cast<GenericSequenceInterface&>(genericOf(place));
  // One time in three the element is drawn from the place itself, which tries moves and
  // duplicates.
  const ModelElement element = pick.oneIn(3) ? pick.entryOf(place) : pick.elementFor(place);
  // For three entries the bound is 3 or 4, so the position behind the last one is offered as well.
  // An `out_of_range` thrown by the call counts as refused.
  const std::size_t index = pick.index(sequence.genericSize() + pick.below(2));
  return storing(place, element, [=, &sequence] { (sequence.*change)(element, index); });
}

Step removeAt(Arguments& pick) {
  const Place place = pick.place(isSequence);
  auto& sequence = static_cast<GenericSequenceInterface&>(genericOf(place));
  return {
      [&sequence, index = pick.index(sequence.genericSize())] { sequence.genericRemoveAt(index); }};
}

// Proxies

void give(const Place& place, const ModelElement& element) {
  // A link end is either a collection or a single value, and each takes its element in its own
  // way.
  if (place.property->isMany()) return genericOf(place).genericAdd(element);
  place.owner->setPropertyValue(place.property, Value::of(element));
}

/// As a link stands when both of its ends have just been loaded.
Step linkByProxies(Arguments& pick) {
  const Place near = pick.place(isTwoWay);
  const Place far = {pick.elementFor(near), near.property->getOpposite()};
  // The element picked for `near` need not have the opposite property, and without it there is no
  // far end to set.
  if (!near.owner || !far.owner || !far.owner.getMetaClass()->hasProperty(far.property)) {
    throw NotApplicable();
  }
  // Each proxy is made in the model of the end that will hold it, and while planning, so that the
  // step only sets the links.
  const ModelElement toFar = pick.proxyTo(far.owner, near.owner.getModel());
  const ModelElement toNear = pick.proxyTo(near.owner, far.owner.getModel());
  // Two separate changes: if the second one fails, the first stands, hence `Piecemeal`.
  return {[=] {
    give(near, toFar);
    give(far, toNear);
  }};
}

Step replaceProxy(Arguments& pick) {
  const Place place = pick.place(isStored);
  const std::vector<ModelElement> entries = storedIn(place.owner, place.property);
  const std::size_t index = pick.index(entries.size());
  ModelElement element = pick.elementFor(place);
  // The change is silent, which is only right for the element that the place stands for.
  if (index < entries.size() && element.get()) {
    // A picked element with another UUID gives way to the one in a drawn model that has the
    // entry's UUID, which may be none. An entry that is no proxy is replaced by itself. Thus for a
    // proxy at 0 and a real element at 1, index 1 offers that same element again.
    const Uuid& uuid = entries[index].getUuid();
    if (uuid != element.getUuid()) element = pick.noted(pick.side().model.findElement(uuid));
    if (!entries[index].isProxy()) element = entries[index];
  }
  return {[=] { collectionOf(place.owner, place.property).replaceProxy(element, index); }};
}

Step resolveLocal(Arguments& pick) {
  const Place place = pick.place(resolvesLocally);
  // Counts as `NoChange` because the comparison lets a proxy give way to its target.
  return {[=] { collectionOf(place.owner, place.property).resolveLocal(); }};
}

Step read(Arguments& pick) {
  const Place place = pick.place(holdsElements);
  // Goes through the property and then through all it holds, unlike `holds`, since resolving
  // proxies is welcome here.
  return {[=] { storedIn(place.owner->getPropertyValue(place.property)); }};
}

Step search(Arguments& pick) {
  const Place place = pick.place(isElements);
  return {[=, element = pick.entryOf(place)] { genericOf(place).genericContains(element); }};
}

// The weights are relative to those of the other groups. Adding and creating weigh most, so that
// there is something to change and destroy: "add" with 28 is drawn four times as often as
// "destroy" with 7.
constexpr Operation kOperations[] = {
    {"create", 24, Promise::AllOrNothing, create},
    {"create again", 3, Promise::AllOrNothing, createAgain},
    {"create proxy", 3, Promise::NoChange, createProxy},
    {"destroy", 7, Promise::Destruction, destroy},
    {"set attribute", 8, Promise::AllOrNothing, setAttribute},
    {"set reference", 18, Promise::AllOrNothing, setReference},
    {"set blindly", 2, Promise::AllOrNothing, setBlindly},
    {"re-key", 10, Promise::AllOrNothing, rekey},
    {"change values", 7, Promise::AllOrNothing, changeValues},
    {"change value at", 5, Promise::AllOrNothing, changeValueAt},
    {"add", 28, Promise::AllOrNothing, add},
    {"fill", 10, Promise::AllOrNothing, fill},
    {"remove", 8, Promise::AllOrNothing, remove},
    {"clear", 3, Promise::AllOrNothing, clear},
    {"clear view", 2, Promise::Piecemeal, clearView},
    {"insert", 7, Promise::AllOrNothing, putAt<&GenericSequenceInterface::genericInsert>},
    {"replace", 9, Promise::AllOrNothing, putAt<&GenericSequenceInterface::genericReplace>},
    {"ensure at", 5, Promise::AllOrNothing, putAt<&GenericSequenceInterface::genericEnsureAt>},
    {"remove at", 5, Promise::AllOrNothing, removeAt},
    {"link by proxies", 6, Promise::Piecemeal, linkByProxies},
    {"replace proxy", 5, Promise::AllOrNothing, replaceProxy},
    {"resolve local", 3, Promise::NoChange, resolveLocal},
    {"read", 8, Promise::NoChange, read},
    {"search", 3, Promise::NoChange, search},
};

}  // namespace

std::span<const Operation> reflectiveOperations() { return kOperations; }

}  // namespace driver
