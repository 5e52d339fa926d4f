// Generated from metamodel/ext.yaml by scripts/generate. Do not edit.
#include "vevidiri/bindings/ext/Package.h"

#include "vevidiri/bindings/ext/ConfigEntryWrapper.h"
#include "vevidiri/bindings/ext/ConfigProfileWrapper.h"
#include "vevidiri/bindings/ext/ConfigStoreWrapper.h"

namespace hb {

using namespace kd::zero::hb;
namespace model = vevidiri::internal::ext;

void vevidiri_internal_extPackage::initializePackage(hobj::HCSPackage* package) {
  registerWrapper<model::hb::ConfigEntryWrapper>(package);
  registerWrapper<model::hb::ConfigProfileWrapper>(package);
  registerWrapper<model::hb::ConfigStoreWrapper>(package);
}

}  // namespace hb
