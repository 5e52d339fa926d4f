// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#include "vevidiri/bindings/schema/Package.h"

#include "vevidiri/bindings/generic/PolicyBasedValueMarshaler.h"
#include "vevidiri/bindings/schema/BaseDefWrapper.h"
#include "vevidiri/bindings/schema/CategoryDefWrapper.h"
#include "vevidiri/bindings/schema/ControllableDefWrapper.h"
#include "vevidiri/bindings/schema/ControllerDefWrapper.h"
#include "vevidiri/bindings/schema/ControllerRefWrapper.h"
#include "vevidiri/bindings/schema/EvalDefWrapper.h"
#include "vevidiri/bindings/schema/FollowsDefWrapper.h"
#include "vevidiri/bindings/schema/GlobalNodeRefWrapper.h"
#include "vevidiri/bindings/schema/InternalDefWrapper.h"
#include "vevidiri/bindings/schema/MethodRefWrapper.h"
#include "vevidiri/bindings/schema/ParamDefWrapper.h"
#include "vevidiri/bindings/schema/PerspectiveDefWrapper.h"
#include "vevidiri/bindings/schema/ProductionDefWrapper.h"
#include "vevidiri/bindings/schema/ProductionRefWrapper.h"
#include "vevidiri/bindings/schema/ProfileDefWrapper.h"
#include "vevidiri/bindings/schema/ReferableDefWrapper.h"
#include "vevidiri/bindings/schema/SchemaDataWrapper.h"
#include "vevidiri/bindings/schema/SchemaObjectDefWrapper.h"
#include "vevidiri/bindings/schema/ServiceDefWrapper.h"
#include "vevidiri/bindings/schema/TagDefWrapper.h"
#include "vevidiri/bindings/schema/UnresolvedMessageWrapper.h"
#include "vevidiri/bindings/schema/UserFacingStringEscapeWrapper.h"

namespace hb {

using namespace kd::zero::hb;
namespace model = vevidiri::internal::config::schema;

void vevidiri_internal_config_schemaPackage::initializePackage(hobj::HCSPackage* package) {
  registerWrapper<model::hb::BaseDefWrapper>(package);
  registerWrapper<model::hb::CategoryDefWrapper>(package);
  registerWrapper<model::hb::ControllableDefWrapper>(package);
  registerWrapper<model::hb::ControllerRefWrapper>(package);
  registerWrapper<model::hb::FollowsDefWrapper>(package);
  registerWrapper<model::hb::InternalDefWrapper>(package);
  registerWrapper<model::hb::MethodRefWrapper>(package);
  registerWrapper<model::hb::ParamDefWrapper>(package);
  registerWrapper<model::hb::PerspectiveDefWrapper>(package);
  registerWrapper<model::hb::ProductionDefWrapper>(package);
  registerWrapper<model::hb::ProductionRefWrapper>(package);
  registerWrapper<model::hb::ProfileDefWrapper>(package);
  registerWrapper<model::hb::ReferableDefWrapper>(package);
  registerWrapper<model::hb::SchemaDataWrapper>(package);
  registerWrapper<model::hb::SchemaObjectDefWrapper>(package);
  registerWrapper<model::hb::ServiceDefWrapper>(package);
  registerWrapper<model::hb::TagDefWrapper>(package);
  registerWrapper<model::hb::UnresolvedMessageWrapper>(package);
  registerWrapper<model::hb::UserFacingStringEscapeWrapper>(package);
  registerWrapper<model::hb::ControllerDefWrapper>(package);
  registerWrapper<model::hb::EvalDefWrapper>(package);
  registerWrapper<model::hb::GlobalNodeRefWrapper>(package);
}

void vevidiri_internal_config_schemaPackage::addMarshalers(MarshalerRegistrar& registrar) {
  registrar.add(std::make_unique<PolicyBasedEnumValueMarshaler<model::UserFacingStringEscape>>());
  registrar.add(std::make_unique<PolicyBasedValueMarshaler<model::ControllerDef>>());
  registrar.add(std::make_unique<PolicyBasedValueMarshaler<model::EvalDef>>());
  registrar.add(std::make_unique<PolicyBasedValueMarshaler<model::GlobalNodeRef>>());
}

}  // namespace hb
