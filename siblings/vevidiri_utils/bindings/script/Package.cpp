// Generated from metamodel/siblings/script.yaml by scripts/generate. Do not edit.
#include "vevidiri_utils/bindings/script/Package.h"

#include "vevidiri_utils/bindings/script/AnnotatedScriptWrapper.h"
#include "vevidiri_utils/bindings/script/TextDeltaWrapper.h"

namespace hb {

using namespace kd::zero::hb;
namespace model = vevidiri::internal::script;

void vevidiri_internal_scriptPackage::initializePackage(hobj::HCSPackage* package) {
  registerWrapper<model::hb::AnnotatedScriptWrapper>(package);
  registerWrapper<model::hb::TextDeltaWrapper>(package);
}

}  // namespace hb
