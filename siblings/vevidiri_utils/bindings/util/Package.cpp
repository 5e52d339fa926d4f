// Generated from metamodel/siblings/util.yaml by scripts/generate. Do not edit.
#include "vevidiri_utils/bindings/util/Package.h"

#include "vevidiri/bindings/generic/PolicyBasedValueMarshaler.h"
#include "vevidiri_utils/bindings/util/DocRefWrapper.h"
#include "vevidiri_utils/bindings/util/FileTypeWrapper.h"

namespace hb {

using namespace kd::zero::hb;
namespace model = vevidiri::internal::util;

void vevidiri_internal_utilPackage::initializePackage(hobj::HCSPackage* package) {
  registerWrapper<model::hb::DocRefWrapper>(package);
  registerWrapper<model::hb::FileTypeWrapper>(package);
}

void vevidiri_internal_utilPackage::addMarshalers(MarshalerRegistrar& registrar) {
  registrar.add(std::make_unique<PolicyBasedValueMarshaler<model::DocRef>>());
  registrar.add(std::make_unique<PolicyBasedValueMarshaler<model::FileType>>());
}

}  // namespace hb
