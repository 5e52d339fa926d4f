// Generated from metamodel/ext.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/Registration.h"

namespace hb {

/// Stores of saved configuration profiles. All of it is hidden from the host.
class vevidiri_internal_extPackage final : public kd::zero::hb::EmptyParentPackage {
 public:
  static constexpr std::string_view kName = "vevidiri.internal.ext";

  vevidiri_internal_extPackage() : EmptyParentPackage(kName) {}

  void initializePackage(hobj::HCSPackage* package) override;
};

}  // namespace hb
