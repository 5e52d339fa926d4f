// Collection objects: host objects that are live views of an element's collections.
//
// All have size, contains, toArray, add, remove and clear. Sequences add at, insert and removeAt,
// with indexes from 0; maps add keys and getByKey. A change takes any number of entries and is one
// transaction. An object whose element is dead raises "InvalidHandle".
#pragma once

#include <string_view>

#include "hobj/Package.h"
#include "kd/zero/AbstractPrimitiveCollection.h"
#include "kd/zero/ReferenceCollection.h"
#include "qx/Array.h"

namespace kd::zero::hb {

/// The classes from which the other collection classes derive.
inline constexpr std::string_view kSetClass = "kd.zero.Set";
inline constexpr std::string_view kPrimitiveSetClass = "kd.zero.PrimitiveSet";

/// Under the class that fits its kind. The binding holds a reference on the collection's owner.
FUNDIX_EXPORT qxArray announceCollection(ReferenceCollection& collection);
FUNDIX_EXPORT qxArray announceCollection(AbstractPrimitiveCollection& collection);

/// The elements, resolved where they can be, and the remaining proxies.
FUNDIX_EXPORT qxArray announceContents(ReferenceCollection& collection);

void addCollectionClasses(hobj::HCSPackage& package);

}  // namespace kd::zero::hb
