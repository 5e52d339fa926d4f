// This library is no plug-in of its own: it makes itself known to the host when it is loaded.
#include "vevidiri_form/bindings/form/Package.h"

namespace hb {
namespace {

[[gnu::constructor]] void registerHostPackages() {
  kd::zero::hb::HostPackages<dozedoro_internal_form_modelPackage>::registerAll();
}

}  // namespace
}  // namespace hb
