// The last pass: the layout of each model's handle table. Slot 0 is the root package. Then follows,
// per package: itself, its classes and value types, its primitive lookups, its enumerations.
#include <algorithm>

#include "description/Resolve.h"

namespace modelgen {
namespace {

bool uses(const Package& package, const Type& used) {
  const auto isOfType = [&](const auto& member) { return member.type.target == &used; };
  return std::any_of(package.types.begin(), package.types.end(), [&](const Type& type) {
    return std::any_of(type.properties.begin(), type.properties.end(), isOfType) ||
           std::any_of(type.operations.begin(), type.operations.end(), isOfType);
  });
}

void number(Type& type, int& next) {
  require(type.fixedSlot.value_or(next) >= next, type.location,
          "the first free slot is " + std::to_string(next));
  next = type.fixedSlot.value_or(next);
  type.slot = next++;
  for (Property& property : type.properties) property.slot = next++;
  for (Operation& operation : type.operations) operation.slot = next++;
  for (Literal& literal : type.literals) literal.slot = next++;
}

void number(Package& package, const std::list<Type>& primitives, int& next) {
  package.slot = next++;
  for (Type& type : package.types) {
    if (!type.isEnumeration()) number(type, next);
  }
  for (const Type& type : primitives) {
    if (type.takesSlot && uses(package, type)) package.lookups.push_back({&type, next++});
  }
  for (Type& type : package.types) {
    if (type.isEnumeration()) number(type, next);
  }
}

}  // namespace

void assignSlots(Description& description) {
  for (Model& model : description.models) {
    model.slotCount = 1;
    for (Package& package : model.packages) {
      number(package, description.primitives, model.slotCount);
    }
  }
}

}  // namespace modelgen
