// What only the typed API can do, on one property of each kind.
#include "driver/Operation.h"
#include "vevidiri/config_datamodel.h"

namespace driver {
namespace {

using namespace vevidiri::internal::config;
using runtime::CategoryState;
using runtime::ConfigurationState;
using runtime::ControllableState;
using runtime::Metadata;
using runtime::ParamState;
using runtime::TagState;

// Picks one roster member of class T. The model is not looked at, so two calls in one operation
// may answer elements of different models.
template <class T>
T any(Arguments& pick) {
  std::vector<T> candidates;
  for (const Roster::Member& member : pick.world.roster.members()) {
    if (member.element.isA(T::metaClass())) candidates.push_back(member.element.as<T>());
  }
  if (candidates.empty()) throw NotApplicable();
  // The choice is noted as a plain ModelElement, and the unchecked cast back holds because each
  // candidate has passed isA().
  return uncheckedCast<T>(pick.noted<ModelElement>(pick.among(candidates)));
}

/// Runs `createInto(child, uuid)` with a builder of `T`.
template <class T, class CreateInto>
Step creatingInto(Arguments& pick, const ModelElement& owner, CreateInto createInto) {
  // Without an owner there is no model to ask, so one of the sides supplies it.
  const Model model = owner ? owner.getModel() : pick.side().model;
  const std::shared_ptr<ModelElement::Builder> child = pick.builder(T::metaClass(), {});
  const Uuid uuid = pick.uuid();
  // The step runs after this function has returned, so it captures by value, and its shared
  // pointer keeps the builder alive. The downcast fits because the builder was requested for T's
  // own class.
  return creating(model, uuid,
                  [=] { createInto(static_cast<typename T::Builder&>(*child), uuid); });
}

Step createIntoMap(Arguments& pick) {
  const auto owner = any<ConfigurationState>(pick);
  return creatingInto<ParamState>(
      pick, owner, [=](auto& child, const Uuid& uuid) { owner.createIntoParams(child, uuid); });
}

Step createIntoSingle(Arguments& pick) {
  const auto owner = any<ParamState>(pick);
  return creatingInto<data::StringParamData>(
      pick, owner, [=](auto& child, const Uuid& uuid) { owner.createIntoData(child, uuid); });
}

Step insertIntoMap(Arguments& pick) {
  const auto owner = any<ControllableState>(pick);
  // The entry may already lie in some container, even in the owner's own map or in the other
  // model.
  const auto entry = any<Metadata>(pick);
  const auto resolution = static_cast<CollisionResolution>(pick.noted(pick.below(3)));
  return {[=] { owner.getMetadataMutable().insert(entry, resolution); }};
}

/// Erases a range of the collection that `get` answers.
template <class Owner, auto get>
Step eraseRange(Arguments& pick) {
  const auto owner = any<Owner>(pick);
  // Skips 0 or 1 elements and erases 0 to 3. Both are drawn now, in this order, and not when the
  // step runs.
  const std::size_t skipped = pick.noted(pick.below(2)), erased = pick.noted(pick.below(4));
  return {[=] {
    // Fetched when the step runs, so it shows what the collection holds by then.
    auto& collection = (owner.*get)();
    // Stops at the end instead of running past it. Of 3 elements with 1 skipped and 3 to erase,
    // only the last 2 go; an empty collection gives an empty range.
    const auto advanced = [&](auto position, std::size_t steps) {
      for (; steps > 0 && position != collection.end(); --steps) ++position;
      return position;
    };
    const auto first = advanced(collection.begin(), skipped);
    collection.erase(first, advanced(first, erased));
  }};
}

// The getter is a template argument rather than a capture, so each eraseRange is a plain function
// and fits into this constant table.
constexpr Operation kOperations[] = {
    {"typed createInto map", 2, Promise::AllOrNothing, createIntoMap},
    {"typed createInto single", 1, Promise::AllOrNothing, createIntoSingle},
    {"typed insert into map", 4, Promise::AllOrNothing, insertIntoMap},
    {"typed erase from sequence", 2, Promise::AllOrNothing,
     eraseRange<CategoryState, &CategoryState::getContentsMutable>},
    {"typed erase from set", 2, Promise::AllOrNothing,
     eraseRange<TagState, &TagState::getTaggedMutable>},
    {"typed erase from map", 2, Promise::AllOrNothing,
     eraseRange<ControllableState, &ControllableState::getMetadataMutable>},
};

}  // namespace

std::span<const Operation> typedOperations() { return kOperations; }

}  // namespace driver
