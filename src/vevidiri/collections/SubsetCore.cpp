/*
 * Answers reads by testing the superset's elements with `belongs`, and forwards additions and
 * removals to the superset once they pass the checks. Positions need no translation, but counting
 * or listing the members takes a full walk. Removing a range collects its members first, then
 * removes them one by one.
 */
#include "vevidiri/collections/SubsetCore.h"

#include <algorithm>

namespace kd::zero {

template <class Superset>
std::size_t SubsetCore<Superset>::size() const {
  std::size_t count = 0;
  for (std::size_t index = 0; index < endIndex(); ++index) count += belongs(elementAt(index));
  return count;
}

template <class Superset>
GenericCollectionInterface* SubsetCore<Superset>::getGenericInterface() const {
  return const_cast<SubsetCore*>(this);
}

template <class Superset>
std::unique_ptr<ReferenceCollection> SubsetCore<Superset>::createDetached() const {
  // The result is a set with storage of its own, even when the superset is a sequence.
  return std::make_unique<ElementSetCore>(detachedTraits());
}

template <class Superset>
void SubsetCore<Superset>::replaceProxy(const ModelElement& element, unsigned long index) {
  m_superset.replaceProxy(element, index);
}

template <class Superset>
void SubsetCore<Superset>::genericAdd(const ModelElement& element) {
  if (!admits(element)) return;
  if (!belongs(element)) reportException(kd0::messages::CannotAddIncompatibleObjectSubset());
  m_superset.genericAdd(element);
}

template <class Superset>
void SubsetCore<Superset>::genericRemove(const ModelElement& element) {
  if (admits(element) && belongs(element)) m_superset.genericRemove(element);
}

template <class Superset>
bool SubsetCore<Superset>::genericContains(const ModelElement& element) const {
  // `locate` signals a missing element with the end index, so null is the only case tested
  // separately.
  return element && locate(element) != endIndex();
}

template <class Superset>
std::size_t SubsetCore<Superset>::skipToMatch(std::size_t index) const {
  while (index < endIndex() && !belongs(elementAt(index))) ++index;
  // Clamps a start that already lies beyond the end.
  return std::min(index, endIndex());
}

template <class Superset>
std::size_t SubsetCore<Superset>::locate(const ModelElement& element) const {
  return belongs(element) ? m_superset.locate(element) : endIndex();
}

template <class Superset>
void SubsetCore<Superset>::eraseRange(std::size_t first, std::size_t last) {
  internal::checkRange(first, last, endIndex());
  // `membersOf` returns a separate list, because removals shift the superset's indexes: with
  // members at 0 and 1, removing the first moves the second to 0. Elements in the range that are
  // not members stay.
  for (const ModelElement& member : membersOf(first, last)) m_superset.genericRemove(member);
}

template <class Superset>
bool SubsetCore<Superset>::belongs(const ModelElement& element) const {
  // The class is tested first, so the filter sees only conforming elements. An empty
  // `std::function` would throw if called.
  return conforms(element) && (!m_filter || m_filter(element));
}

template <class Superset>
std::vector<ModelElement> SubsetCore<Superset>::membersOf(std::size_t first,
                                                          std::size_t last) const {
  std::vector<ModelElement> members;
  for (std::size_t index = first; index < last; ++index) {
    if (const ModelElement& element = elementAt(index); belongs(element))
      members.push_back(element);
  }
  return members;
}

// The member definitions above are visible only here, so another kind of superset needs its own
// line.
template class SubsetCore<ElementSequenceCore>;
template class SubsetCore<ElementSetCore>;

}  // namespace kd::zero
