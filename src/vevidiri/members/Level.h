// One class of an inheritance chain, as a constant table of its own members.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <type_traits>

#include "vevidiri/members/Member.h"

namespace vevidiri::members {

/// The own members of a class in order, with a mark on those whose kind has lifetime hooks.
class MemberList {
 public:
  constexpr MemberList(std::span<const Member* const> members, std::uint64_t hooked) noexcept
      : m_members(members), m_hooked(hooked) {}

  auto begin() const noexcept { return m_members.begin(); }
  auto end() const noexcept { return m_members.end(); }

  /// Visits, in order, the members that have lifetime hooks, and passes over the others unread.
  template <class Visitor>
  void forEachHooked(Visitor& visit) const {
    for (std::uint64_t rest = m_hooked; rest != 0; rest &= rest - 1) {
      visit(*m_members[static_cast<std::size_t>(std::countr_zero(rest))]);
    }
  }

 private:
  std::span<const Member* const> m_members;
  std::uint64_t m_hooked;  // Bit i stands for the member at index i.
};

template <const auto&... members>
inline constexpr std::array<const Member*, sizeof...(members)> kMembersOf{&members...};

template <const auto&... members>
consteval std::uint64_t hookedOf() {
  static_assert(sizeof...(members) <= 64, "a level has room for 64 own members");
  std::uint64_t hooked = 0;
  std::uint64_t bit = 1;
  ((hooked |= (std::remove_cvref_t<decltype(members)>::kHasLifetimeHooks ? bit : 0), bit <<= 1),
   ...);
  return hooked;
}

/// What a generated level names as its own members: `members::list<kFirst, kSecond>`.
template <const auto&... members>
inline constexpr MemberList list{kMembersOf<members...>, hookedOf<members...>()};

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

  /// The same, but only the members whose kind has lifetime hooks; the others would do nothing.
  template <class Visitor>
  void forEachHookedOwnFirst(Visitor visit) const {
    for (const Level* level = this; level; level = level->super) {
      level->members.forEachHooked(visit);
    }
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
  MemberList members;
};

}  // namespace vevidiri::members
