// The constructor of a concrete model class: makes a free element in a model.
#pragma once

#include "hobj/factory/Method.h"
#include "kd/zero/meta/Handles.h"

namespace kd::zero::hb {

/// After the model come at most one initialiser structure and one UUID, in either order.
class Construct final : public hobj::factory::HobjMethod {
 public:
  explicit Construct(const meta::Class& type);

  void invoke(const hobj::HCSClient* client, int& outputCount, hobj::HCSValue* outputs,
              int inputCount, const hobj::HCSValue* inputs) const override;

 private:
  meta::Class m_type;
};

}  // namespace kd::zero::hb
