// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/Registration.h"

namespace hb {

/// Expression trees. They are stored here and evaluated elsewhere.
class vevidiri_internal_config_exprPackage final : public kd::zero::hb::EmptyParentPackage {
 public:
  static constexpr std::string_view kName = "vevidiri.internal.config.expr";

  vevidiri_internal_config_exprPackage() : EmptyParentPackage(kName) {}

  void initializePackage(hobj::HCSPackage* package) override;
  static void addMarshalers(kd::zero::hb::MarshalerRegistrar& registrar);
};

}  // namespace hb
