// The base of each model's metamodel object: the handles of all its elements, by slot.
#pragma once

#include <array>
#include <span>

#include "kd/zero/meta/AbstractMetaPackage.h"
#include "vevidiri/meta/generic/Slots.h"

namespace kd::zero::meta {

class PropertySerializerRegistry;

/// Unregisters the factories and serializers of the types in `slots`.
FUNDIX_EXPORT void withdrawCode(std::span<const SlotContent> slots);

/// It needs no destructor, so a static one can be read to the end of the process.
template <std::size_t slotCount>
class FUNDIX_EXPORT HandleTable : public AbstractMetaPackage {
 public:
  HandleTable(const HandleTable&) = delete;

  static constexpr std::size_t size() noexcept { return slotCount; }

  /// Raises `std::out_of_range` beyond the table.
  NamedElement slot(std::size_t number) const { return elementIn(m_slots.at(number)); }
  /// For the named constants of the derived class.
  template <class TypedSlot>
  const HandleIn<TypedSlot>& slot(TypedSlot number) const {
    return std::get<HandleIn<TypedSlot>>(m_slots.at(number));
  }

  /// Takes back what points into the library's code, before that is unloaded. The metamodel stays.
  void withdrawCode() const { meta::withdrawCode(m_slots); }

 protected:
  HandleTable() = default;

  std::array<SlotContent, slotCount> m_slots;
};

}  // namespace kd::zero::meta
