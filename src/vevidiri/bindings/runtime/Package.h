// Generated from metamodel/runtime.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/Registration.h"

namespace hb {

/// The state of a configuration while it is in use.
class vevidiri_internal_config_runtimePackage final : public kd::zero::hb::EmptyParentPackage {
 public:
  static constexpr std::string_view kName = "vevidiri.internal.config.runtime";

  vevidiri_internal_config_runtimePackage() : EmptyParentPackage(kName) {}

  void initializePackage(hobj::HCSPackage* package) override;
  static void addMarshalers(kd::zero::hb::MarshalerRegistrar& registrar);
};

}  // namespace hb
