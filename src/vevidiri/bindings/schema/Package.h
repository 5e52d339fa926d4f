// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/Registration.h"

namespace hb {

/// The definitions of what can be configured and of how it is organised.
class vevidiri_internal_config_schemaPackage final : public kd::zero::hb::EmptyParentPackage {
 public:
  static constexpr std::string_view kName = "vevidiri.internal.config.schema";

  vevidiri_internal_config_schemaPackage() : EmptyParentPackage(kName) {}

  void initializePackage(hobj::HCSPackage* package) override;
  static void addMarshalers(kd::zero::hb::MarshalerRegistrar& registrar);
};

}  // namespace hb
