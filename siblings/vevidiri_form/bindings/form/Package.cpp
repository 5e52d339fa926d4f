// Generated from metamodel/siblings/form.yaml by scripts/generate. Do not edit.
#include "vevidiri_form/bindings/form/Package.h"

#include "vevidiri_form/bindings/form/AbstractFileSelectorWrapper.h"
#include "vevidiri_form/bindings/form/DecoratedMessageWrapper.h"
#include "vevidiri_form/bindings/form/TransportableValueWrapper.h"

namespace hb {

using namespace kd::zero::hb;
namespace model = dozedoro::internal::form::model;

void dozedoro_internal_form_modelPackage::initializePackage(hobj::HCSPackage* package) {
  registerWrapper<model::hb::AbstractFileSelectorWrapper>(package);
  registerWrapper<model::hb::DecoratedMessageWrapper>(package);
  registerWrapper<model::hb::TransportableValueWrapper>(package);
}

}  // namespace hb
