// The change record of every generated class: one old value for each property that changed.
#pragma once

#include <any>
#include <vector>

#include "kd/zero/Storage.h"
#include "vevidiri/members/Level.h"

namespace vevidiri::members {

class FUNDIX_EXPORT Storage final : public Owner::Storage {
 public:
  Storage(const Owner& element, const Level& level);

  using Changes::isChanged;
  bool isChanged(const Member& member) const noexcept {
    return member.index() != 0 && isChanged(member.index());
  }
  std::any& saved(const Member& member) const noexcept { return m_saved[member.index()]; }

  void revertUnchanged(Owner* element) noexcept override;
  Value getOldValue(const meta::Property& property,
                    const Owner::ReflectionPrivateTag& tag =
                        Owner::ReflectionPrivateTag::PUBLIC_ACCESS) const override;

 private:
  ModelElement m_element;
  const Level& m_level;
  // An empty collection is not saved, and is only made when its old value is asked for.
  mutable std::vector<std::any> m_saved;
};

}  // namespace vevidiri::members
