// One class of an inheritance chain, as a constant table of its own members.
#pragma once

#include <initializer_list>

#include "vevidiri/members/Member.h"

namespace vevidiri::members {

struct FUNDIX_EXPORT Level {
  /// An own or inherited member, or null.
  const Member* find(const meta::Property& property) const {
    if (!property.get()) return nullptr;
    const unsigned index = property->getIndex();
    return findIf([&](const Member& member) {
      return member.index() == index && member.property() == property;
    });
  }
  const Member* find(unsigned long index) const {
    return findIf([&](const Member& member) { return index != 0 && member.index() == index; });
  }

  /// Visits the own members in order, then those of the superclass, and so on.
  template <class Visitor>
  void forEachOwnFirst(Visitor visit) const {
    findIf([&](const Member& member) {
      visit(member);
      return false;
    });
  }

  /// Visits this level and those of its superclasses, from the root class down.
  template <class Visitor>
  void forEachLevelRootFirst(Visitor visit) const {
    if (super) super->forEachLevelRootFirst(visit);
    visit(*this);
  }

  template <class Predicate>
  const Member* findIf(Predicate matches) const {
    for (const Level* level = this; level; level = level->super) {
      for (const Member* member : level->members) {
        if (matches(*member)) return member;
      }
    }
    return nullptr;
  }

  const meta::Class& (*metaClass)();
  const Level* super;  ///< Null for a root class.
  unsigned propertyCount;
  std::initializer_list<const Member*> members;
};

}  // namespace vevidiri::members
