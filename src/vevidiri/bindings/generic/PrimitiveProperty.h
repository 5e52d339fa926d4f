// A host property over a host array or a list of values, which its type's marshaler converts.
#pragma once

#include "kd/zero/hb/MetaMarshalerRegistry.h"
#include "vevidiri/bindings/generic/ReflectedProperty.h"

namespace kd::zero::hb {

class PrimitiveProperty final : public hobj::factory::impl::PropertyImplBase {
 public:
  explicit PrimitiveProperty(const ReflectedProperty& property);

  hobj::HCSDataTypePtr getDataType() const override { return m_hostType; }
  hobj::HCSValue getHostValue(hobj::HCSInterface& object) const override;
  /// A list is converted first, then replaced in one transaction.
  void setHostValue(hobj::HCSInterface& object, const hobj::HCSValue& value) const override;

 private:
  ReflectedProperty m_property;
  MetaMarshalerRegistry::Marshaler m_marshaler;
  hobj::HCSDataTypePtr m_hostType;
};

}  // namespace kd::zero::hb
