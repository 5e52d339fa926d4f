// The method "createInto<Property>" of a containment: makes an element and puts it there.
#pragma once

#include "hobj/factory/Method.h"
#include "vevidiri/bindings/generic/ReflectedProperty.h"

namespace kd::zero::hb {

/// After the owner come an initialiser structure, a UUID, or both in that order. No transaction
/// spans creation and insertion: an element that is refused stays in the model without a container.
class CreateInto final : public hobj::factory::HobjMethod {
 public:
  explicit CreateInto(const ReflectedProperty& containment);

  void invoke(const hobj::HCSClient* client, int& outputCount, hobj::HCSValue* outputs,
              int inputCount, const hobj::HCSValue* inputs) const override;

 private:
  ModelElement create(const Model& model, hobj::factory::Inputs options) const;
  void insert(const ModelElement& owner, const ModelElement& element) const;

  ReflectedProperty m_containment;
};

}  // namespace kd::zero::hb
