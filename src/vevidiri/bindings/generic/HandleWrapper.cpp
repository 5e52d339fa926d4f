/*
 * Fills a host class from the model's metadata and the rows that a generated wrapper passes in.
 * The rows are kept from construction until defineMembers runs, which adds the common parts itself
 * and hands each row to define. There the row's kind picks the adapter or method that serves the
 * property.
 */
#include "vevidiri/bindings/generic/HandleWrapper.h"

#include "vevidiri/bindings/generic/Construct.h"
#include "vevidiri/bindings/generic/CreateInto.h"
#include "vevidiri/bindings/generic/PrimitiveProperty.h"
#include "vevidiri/bindings/generic/PropertyAdapters.h"

namespace kd::zero::hb {

using namespace hobj::factory;

// The rows are copied, since the array behind an initializer list does not outlive the call.
HandleWrapper::HandleWrapper(const meta::Class& type, std::initializer_list<Row> rows)
    : KD0WrapperInfo(type), m_rows(rows) {}

void HandleWrapper::defineMembers(hobj::HCSClass& hostClass, const hobj::HCSClient*) {
  hostClass.setSuperclass(hostNameOf(metaClass()->getSuperclass()));
  if (!isAbstract()) hostClass.addMethod(std::make_unique<Construct>(metaClass()));
  for (const Row& row : m_rows) define(hostClass, row);
  hostClass.addMethod(impl::MethodImpl::overFunction(
      "StaticMetaClass", {MethodAttributes::kStatic | MethodAttributes::kOverridesAllSignatures},
      {.outputType = std::string(kMetaClassClass)},
      [type = metaClass()](Inputs) { return announceMetaClass(type); }));
}

// One property may have two rows: ConfigEntry lists Data as kElement and as kCreateInto, which
// gives the host class a property and a method.
void HandleWrapper::define(hobj::HCSClass& hostClass, const Row& row) {
  const ReflectedProperty property(row.property);
  switch (row.member) {
    case kAttribute: return hostClass.addProperty(adaptAttribute(property));
    case kPrimitive: return hostClass.addProperty(std::make_unique<PrimitiveProperty>(property));
    case kElement: return hostClass.addProperty(adaptElement(property));
    case kList: return hostClass.addProperty(adaptElementList(property));
    case kCollection: return hostClass.addProperty(adaptCollection(property));
    case kCreateInto: return hostClass.addMethod(std::make_unique<CreateInto>(property));
  }
}

}  // namespace kd::zero::hb
