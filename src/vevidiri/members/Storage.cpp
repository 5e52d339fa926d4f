/*
 * Old values sit at their member's index, and index 0 never counts as changed, hence the extra
 * slot: three properties need four.
 */
#include "vevidiri/members/Storage.h"

namespace vevidiri::members {

Storage::Storage(const Owner& element, const Level& level)
    : Owner::Storage(element.getUuid(), element.getModel(), element.getMetaClass(),
                     level.propertyCount + 1),
      m_element(element.This()),
      m_level(level),
      m_saved(level.propertyCount + 1) {}

void Storage::revertUnchanged(Owner* element) noexcept {
  if (!element || element->getMetaClass() != getMetaClass()) return;
  m_level.forEachOwnFirst([&](const Member& member) {
    // The order matters: a saved value is compared only once the member is known to have changed.
    if (isChanged(member) && member.isUnchanged(*element, saved(member))) {
      setChanged(member.index(), false);
    }
  });
  Owner::Storage::revertUnchanged(element);
}

Value Storage::getOldValue(const meta::Property& property,
                           const Owner::ReflectionPrivateTag& tag) const {
  const Member* const member = m_level.find(property);
  // Properties without a recorded change are left to the base class.
  if (!member || !isChanged(*member)) return Owner::Storage::getOldValue(property, tag);
  return member->boxSaved(*m_element.get(), saved(*member));
}

}  // namespace vevidiri::members
