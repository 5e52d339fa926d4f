// Completes a description that was just read. Each pass throws `DescriptionError`.
#pragma once

#include "description/Description.h"

namespace modelgen {

/// Adds the parent packages, sorts, and gives each element its owner, dotted name and identity.
void identify(Description& description);

/// Turns names into pointers.
void link(Description& description);

/// Checks each property's keys against each other and works out its kind, flags and index.
void classify(Description& description);

/// Numbers the elements in the order in which the metamodel's build creates them.
void assignSlots(Description& description);

inline void resolve(Description& description) {
  identify(description);
  link(description);
  classify(description);
  assignSlots(description);
}

/// Calls `visit` with each type of each model.
void forEachType(Description& description, const auto& visit) {
  for (Model& model : description.models) {
    for (Package& package : model.packages) {
      for (Type& type : package.types) visit(type);
    }
  }
}

}  // namespace modelgen
