// Generated from metamodel/siblings/form.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/Registration.h"

namespace hb {

/// Messages, values and controls of a form.
class dozedoro_internal_form_modelPackage final : public kd::zero::hb::EmptyParentPackage {
 public:
  static constexpr std::string_view kName = "dozedoro.internal.form.model";

  dozedoro_internal_form_modelPackage() : EmptyParentPackage(kName) {}

  void initializePackage(hobj::HCSPackage* package) override;
};

}  // namespace hb
