// A derived property: those entries of another property that are of one class. It stores nothing.
#pragma once

#include "vevidiri/collections/SubsettedElementSet.h"
#include "vevidiri/members/Member.h"

namespace vevidiri::members {

class FUNDIX_EXPORT View final : public Member {
 public:
  using Collection = kd::zero::ReferenceCollection;

  constexpr View(PropertyAccessor property, unsigned index, Locator<Collection> locate) noexcept
      : Member(property, index), m_locate(locate) {}

  static constexpr bool kHasLifetimeHooks = false;

  template <class Handle, class Superset>
  kd::zero::SubsettedElementSet<Handle, Superset> makeView(Owner* owner, Superset& superset) const {
    return {owner, property().get(), superset};
  }

  bool has(const Owner& owner) const override;
  Value getBoxed(const Owner& owner, Resolve resolve) const override;
  Collection* collection(const Owner& owner) const override;

 private:
  Locator<Collection> m_locate;
};

}  // namespace vevidiri::members
