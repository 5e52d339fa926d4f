// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#include "vevidiri/bindings/data/Package.h"

#include "vevidiri/bindings/data/BooleanParamDataWrapper.h"
#include "vevidiri/bindings/data/CompositeEntryWrapper.h"
#include "vevidiri/bindings/data/CompositeParamDataWrapper.h"
#include "vevidiri/bindings/data/DataObjectWrapper.h"
#include "vevidiri/bindings/data/DoubleArrayParamDataWrapper.h"
#include "vevidiri/bindings/data/DoubleParamDataWrapper.h"
#include "vevidiri/bindings/data/EnumArrayParamDataWrapper.h"
#include "vevidiri/bindings/data/EnumBasedParamDataWrapper.h"
#include "vevidiri/bindings/data/EnumOptionWrapper.h"
#include "vevidiri/bindings/data/EnumParamDataWrapper.h"
#include "vevidiri/bindings/data/FileArrayParamDataWrapper.h"
#include "vevidiri/bindings/data/FileBasedParamDataWrapper.h"
#include "vevidiri/bindings/data/FileParamDataWrapper.h"
#include "vevidiri/bindings/data/IntegerArrayParamDataWrapper.h"
#include "vevidiri/bindings/data/IntegerParamDataWrapper.h"
#include "vevidiri/bindings/data/NumericParamDataWrapper.h"
#include "vevidiri/bindings/data/ParamDataWrapper.h"
#include "vevidiri/bindings/data/StringArrayParamDataWrapper.h"
#include "vevidiri/bindings/data/StringBasedParamDataWrapper.h"
#include "vevidiri/bindings/data/StringParamDataWrapper.h"
#include "vevidiri/bindings/data/UserVisibleDataWrapper.h"
#include "vevidiri/bindings/generic/PolicyBasedValueMarshaler.h"

namespace hb {

using namespace kd::zero::hb;
namespace model = vevidiri::internal::config::data;

void vevidiri_internal_config_dataPackage::initializePackage(hobj::HCSPackage* package) {
  registerWrapper<model::hb::BooleanParamDataWrapper>(package);
  registerWrapper<model::hb::CompositeParamDataWrapper>(package);
  registerWrapper<model::hb::DataObjectWrapper>(package);
  registerWrapper<model::hb::DoubleArrayParamDataWrapper>(package);
  registerWrapper<model::hb::DoubleParamDataWrapper>(package);
  registerWrapper<model::hb::EnumArrayParamDataWrapper>(package);
  registerWrapper<model::hb::EnumBasedParamDataWrapper>(package);
  registerWrapper<model::hb::EnumParamDataWrapper>(package);
  registerWrapper<model::hb::FileArrayParamDataWrapper>(package);
  registerWrapper<model::hb::FileBasedParamDataWrapper>(package);
  registerWrapper<model::hb::FileParamDataWrapper>(package);
  registerWrapper<model::hb::IntegerArrayParamDataWrapper>(package);
  registerWrapper<model::hb::IntegerParamDataWrapper>(package);
  registerWrapper<model::hb::NumericParamDataWrapper>(package);
  registerWrapper<model::hb::ParamDataWrapper>(package);
  registerWrapper<model::hb::StringArrayParamDataWrapper>(package);
  registerWrapper<model::hb::StringBasedParamDataWrapper>(package);
  registerWrapper<model::hb::StringParamDataWrapper>(package);
  registerWrapper<model::hb::UserVisibleDataWrapper>(package);
  registerWrapper<model::hb::CompositeEntryWrapper>(package);
  registerWrapper<model::hb::EnumOptionWrapper>(package);
}

void vevidiri_internal_config_dataPackage::addMarshalers(MarshalerRegistrar& registrar) {
  registrar.add(std::make_unique<PolicyBasedValueMarshaler<model::CompositeEntry>>());
  registrar.add(std::make_unique<PolicyBasedValueMarshaler<model::EnumOption>>());
}

}  // namespace hb
