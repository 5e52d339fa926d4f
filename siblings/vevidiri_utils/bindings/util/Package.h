// Generated from metamodel/siblings/util.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/Registration.h"

namespace hb {

/// References to documentation and to kinds of file.
class vevidiri_internal_utilPackage final : public kd::zero::hb::EmptyParentPackage {
 public:
  static constexpr std::string_view kName = "vevidiri.internal.util";

  vevidiri_internal_utilPackage() : EmptyParentPackage(kName) {}

  void initializePackage(hobj::HCSPackage* package) override;
  static void addMarshalers(kd::zero::hb::MarshalerRegistrar& registrar);
};

}  // namespace hb
