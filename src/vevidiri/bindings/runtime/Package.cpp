// Generated from metamodel/runtime.yaml by scripts/generate. Do not edit.
#include "vevidiri/bindings/runtime/Package.h"

#include "vevidiri/bindings/generic/PolicyBasedValueMarshaler.h"
#include "vevidiri/bindings/runtime/CategoryStateWrapper.h"
#include "vevidiri/bindings/runtime/ConfigurationStateWrapper.h"
#include "vevidiri/bindings/runtime/ControllableStateWrapper.h"
#include "vevidiri/bindings/runtime/GenericUserVisibleStateWrapper.h"
#include "vevidiri/bindings/runtime/GlobalStateWrapper.h"
#include "vevidiri/bindings/runtime/MetaMessageWrapper.h"
#include "vevidiri/bindings/runtime/MetadataWrapper.h"
#include "vevidiri/bindings/runtime/ParamStateWrapper.h"
#include "vevidiri/bindings/runtime/PerspectiveStateWrapper.h"
#include "vevidiri/bindings/runtime/ProductionStateWrapper.h"
#include "vevidiri/bindings/runtime/ProfileStateWrapper.h"
#include "vevidiri/bindings/runtime/TagStateWrapper.h"
#include "vevidiri/bindings/runtime/TagTypeWrapper.h"

namespace hb {

using namespace kd::zero::hb;
namespace model = vevidiri::internal::config::runtime;

void vevidiri_internal_config_runtimePackage::initializePackage(hobj::HCSPackage* package) {
  registerWrapper<model::hb::CategoryStateWrapper>(package);
  registerWrapper<model::hb::ConfigurationStateWrapper>(package);
  registerWrapper<model::hb::ControllableStateWrapper>(package);
  registerWrapper<model::hb::GenericUserVisibleStateWrapper>(package);
  registerWrapper<model::hb::GlobalStateWrapper>(package);
  registerWrapper<model::hb::MetaMessageWrapper>(package);
  registerWrapper<model::hb::MetadataWrapper>(package);
  registerWrapper<model::hb::ParamStateWrapper>(package);
  registerWrapper<model::hb::PerspectiveStateWrapper>(package);
  registerWrapper<model::hb::ProductionStateWrapper>(package);
  registerWrapper<model::hb::ProfileStateWrapper>(package);
  registerWrapper<model::hb::TagStateWrapper>(package);
  registerWrapper<model::hb::TagTypeWrapper>(package);
}

void vevidiri_internal_config_runtimePackage::addMarshalers(MarshalerRegistrar& registrar) {
  registrar.add(std::make_unique<PolicyBasedEnumValueMarshaler<model::TagType>>());
}

}  // namespace hb
