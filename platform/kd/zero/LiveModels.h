// The process's models by identity, so that a proxy can find the model of its target.
#pragma once

#include <cstdint>
#include <string>

#include "kd/zero/Model.h"

namespace kd::zero {

class LiveModels {
 public:
  /// Lists a model and gives it a serial number that is never used again.
  static std::uint64_t add(Model::Impl& model);
  static void remove(std::uint64_t id) noexcept;

  /// The text by which a `ProxyId` names a model.
  static std::u16string identityOf(std::uint64_t id);
  /// Allocates nothing. Empty for a text that names no live model.
  static Model find(const std::u16string& identity);
};

}  // namespace kd::zero
