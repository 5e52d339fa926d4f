// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/Registration.h"

namespace hb {

/// The values that parameters hold, with their constraints. Constraints are stored, never enforced.
class vevidiri_internal_config_dataPackage final : public kd::zero::hb::EmptyParentPackage {
 public:
  static constexpr std::string_view kName = "vevidiri.internal.config.data";

  vevidiri_internal_config_dataPackage() : EmptyParentPackage(kName) {}

  void initializePackage(hobj::HCSPackage* package) override;
  static void addMarshalers(kd::zero::hb::MarshalerRegistrar& registrar);
};

}  // namespace hb
