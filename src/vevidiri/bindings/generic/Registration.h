// How a library registers its wrappers and its marshalers.
#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "kd/zero/hb/EmptyParentPackage.h"
#include "kd/zero/hb/ValueMarshaler.h"
#include "vevidiri/bindings/generic/KD0EnumInfo.h"

namespace kd::zero::hb {

template <class Wrapper>
void registerWrapper(hobj::HCSPackage* package) {
  package->addClass(std::make_unique<Wrapper>());
  if constexpr (std::derived_from<Wrapper, KD0EnumInfo>) Wrapper().addConversions();
}

/// Keeps the marshalers of one package registered, and withdraws them in the order they came in.
class FUNDIX_EXPORT MarshalerRegistrar {
 public:
  /// `addAll` is a generated package's `addMarshalers`.
  explicit MarshalerRegistrar(void (*addAll)(MarshalerRegistrar& registrar)) { addAll(*this); }
  MarshalerRegistrar(const MarshalerRegistrar&) = delete;
  MarshalerRegistrar& operator=(const MarshalerRegistrar&) = delete;
  ~MarshalerRegistrar();

  void add(std::unique_ptr<ValueMarshaler> marshaler);

 private:
  std::vector<meta::Type> m_types;
};

/// The host packages of one library, each a generated package class.
template <class... Packages>
struct HostPackages {
  static void registerAll() {
    (EmptyParentPackage::registerPackage(std::make_unique<Packages>()), ...);
  }
  static void withdrawAll() noexcept { (withdraw(Packages::kName), ...); }

 private:
  static void withdraw(std::string_view name) noexcept {
    if (auto* package = hobj::HCSPackage::getPackage(hobj::internHostName(name))) {
      package->withdraw();
    }
  }
};

}  // namespace kd::zero::hb
