// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
#include "vevidiri/bindings/expr/Package.h"

#include "vevidiri/bindings/expr/BooleanConstantWrapper.h"
#include "vevidiri/bindings/expr/BooleanOperationWrapper.h"
#include "vevidiri/bindings/expr/BranchWrapper.h"
#include "vevidiri/bindings/expr/ConditionTypeWrapper.h"
#include "vevidiri/bindings/expr/ConditionWrapper.h"
#include "vevidiri/bindings/expr/ConditionalOperationWrapper.h"
#include "vevidiri/bindings/expr/ConstantWrapper.h"
#include "vevidiri/bindings/expr/ExecutableExprValueWrapper.h"
#include "vevidiri/bindings/expr/ExprTypeWrapper.h"
#include "vevidiri/bindings/expr/ExprValueWrapper.h"
#include "vevidiri/bindings/expr/NumericConstantWrapper.h"
#include "vevidiri/bindings/expr/NumericOperationWrapper.h"
#include "vevidiri/bindings/expr/OperationWrapper.h"
#include "vevidiri/bindings/expr/OperatorWrapper.h"
#include "vevidiri/bindings/expr/RefWrapper.h"
#include "vevidiri/bindings/expr/StringConstantWrapper.h"
#include "vevidiri/bindings/expr/StringOperationWrapper.h"
#include "vevidiri/bindings/expr/UntypedOperationWrapper.h"
#include "vevidiri/bindings/expr/ValueTypeWrapper.h"
#include "vevidiri/bindings/generic/PolicyBasedValueMarshaler.h"

namespace hb {

using namespace kd::zero::hb;
namespace model = vevidiri::internal::config::expr;

void vevidiri_internal_config_exprPackage::initializePackage(hobj::HCSPackage* package) {
  registerWrapper<model::hb::BooleanConstantWrapper>(package);
  registerWrapper<model::hb::BooleanOperationWrapper>(package);
  registerWrapper<model::hb::BranchWrapper>(package);
  registerWrapper<model::hb::ConditionWrapper>(package);
  registerWrapper<model::hb::ConditionalOperationWrapper>(package);
  registerWrapper<model::hb::ConstantWrapper>(package);
  registerWrapper<model::hb::ExecutableExprValueWrapper>(package);
  registerWrapper<model::hb::ExprValueWrapper>(package);
  registerWrapper<model::hb::NumericConstantWrapper>(package);
  registerWrapper<model::hb::NumericOperationWrapper>(package);
  registerWrapper<model::hb::OperationWrapper>(package);
  registerWrapper<model::hb::RefWrapper>(package);
  registerWrapper<model::hb::StringConstantWrapper>(package);
  registerWrapper<model::hb::StringOperationWrapper>(package);
  registerWrapper<model::hb::UntypedOperationWrapper>(package);
  registerWrapper<model::hb::ConditionTypeWrapper>(package);
  registerWrapper<model::hb::ExprTypeWrapper>(package);
  registerWrapper<model::hb::OperatorWrapper>(package);
  registerWrapper<model::hb::ValueTypeWrapper>(package);
}

void vevidiri_internal_config_exprPackage::addMarshalers(MarshalerRegistrar& registrar) {
  registrar.add(std::make_unique<PolicyBasedEnumValueMarshaler<model::ConditionType>>());
  registrar.add(std::make_unique<PolicyBasedEnumValueMarshaler<model::ExprType>>());
  registrar.add(std::make_unique<PolicyBasedEnumValueMarshaler<model::Operator>>());
  registrar.add(std::make_unique<PolicyBasedEnumValueMarshaler<model::ValueType>>());
}

}  // namespace hb
