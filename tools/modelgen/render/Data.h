// What the templates are filled with, and the keys that every renderer offers for an element.
#pragma once

#include <functional>
#include <iterator>
#include <type_traits>

#include <kainjow/mustache.hpp>

#include "description/Description.h"

namespace modelgen {

/// A text, a flag, `Fields` or a list. Give numbers as texts: an `int` would become a flag.
using Data = kainjow::mustache::data;
using Fields = kainjow::mustache::object;

/// `fields` and `more`, which wins.
Fields operator+(Fields fields, Fields more);

/// The list of `fieldsOf(item)` over elements or pointers to them. Each entry also has the flags
/// `first` and `last`.
template <class Range, class Function>
Data listOf(const Range& items, const Function& fieldsOf) {
  kainjow::mustache::list list;
  for (const auto& item : items) {
    Fields place{{"first", list.empty()}, {"last", list.size() + 1 == std::size(items)}};
    if constexpr (std::is_pointer_v<std::remove_reference_t<decltype(item)>>) {
      list.emplace_back(fieldsOf(*item) + std::move(place));
    } else {
      list.emplace_back(fieldsOf(item) + std::move(place));
    }
  }
  return list;
}

/// name, doc, uuid, dottedName
Fields elementFields(const Element& element);

/// Those of an element, and: value.
Fields literalFields(const Literal& literal);

/// Those of an element, and: namespace, header, slot, metaAccessor, metaPackage, metaHeader.
Fields typeFields(const Type& type);

/// Those of an element, and as seen from inside the namespace of `from`: lowerName, functionName,
/// slot, metaAccessor, index, optional, valueType (one bare value), type (with its optional),
/// parameter (how that is passed and returned) and default.
Fields propertyFields(const Property& property, const Package& from);

}  // namespace modelgen
