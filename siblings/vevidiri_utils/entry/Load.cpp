// This library is no plug-in of its own: it makes itself known to the host when it is loaded.
#include "vevidiri_utils/bindings/script/Package.h"
#include "vevidiri_utils/bindings/util/Package.h"

namespace hb {
namespace {

const kd::zero::hb::MarshalerRegistrar utilRegistrar(vevidiri_internal_utilPackage::addMarshalers);

[[gnu::constructor]] void registerHostPackages() {
  kd::zero::hb::HostPackages<vevidiri_internal_scriptPackage,
                             vevidiri_internal_utilPackage>::registerAll();
}

}  // namespace
}  // namespace hb
