// Generated from metamodel/siblings/script.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/Registration.h"

namespace hb {

/// Generated scripts and the changes made to them.
class vevidiri_internal_scriptPackage final : public kd::zero::hb::EmptyParentPackage {
 public:
  static constexpr std::string_view kName = "vevidiri.internal.script";

  vevidiri_internal_scriptPackage() : EmptyParentPackage(kName) {}

  void initializePackage(hobj::HCSPackage* package) override;
};

}  // namespace hb
