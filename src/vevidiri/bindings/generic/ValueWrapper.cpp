/*
 * Builds the host class of a value type from type-erased rows: each row becomes a property whose
 * accessors validate the object, then convert between host arrays and model values. The
 * comparisons call relation functions supplied by the typed template. The constructor only stores
 * these tables; host members appear when `defineMembers` runs.
 */
#include "vevidiri/bindings/generic/ValueWrapper.h"

#include "hobj/factory/Method.h"
#include "hobj/factory/Property.h"
#include "kd/zero/hb/AttributeAdapter.h"
#include "kd/zero/hb/HostObjects.h"

namespace kd::zero::hb {
namespace {

using namespace hobj;
using namespace hobj::factory::impl;

void addField(HCSClass& hostClass, const ValueWrapperBase::Row& row) {
  const AttributeAdapter adapter(row.field);
  // The accessors run after this function returns, so they hold copies of the class name, adapter
  // and row rather than references to the parameters.
  const auto valueOf = [className = hostClass.getInternedName()](HCSInterface& object) {
    return validateSelfPointer(object.castToClass(className));
  };
  hostClass.addProperty(adaptProperty(
      memberNameOf(row.field), kValueFieldAttribute, adapter.hostType()->name().text(),
      [=](HCSInterface& object) { return adapter.toHost(row.read(valueOf(object))); },
      [=](HCSInterface& object, const qxArray& value) {
        // A separate step because, as arguments of one call, validation and conversion could run
        // in either order.
        void* const instance = valueOf(object);
        row.write(instance, adapter.fromHost(value));
      }));
}

/// Only the first element of each input takes part.
void addComparison(HCSClass& hostClass, const char* name, bool (*holds)(const void*, const void*)) {
  const HCSInternedBase className = hostClass.getInternedName();
  const std::string type(className.text());
  hostClass.addMethod(MethodImpl::overMemberFunction(
      name, {}, {.outputType = "logical scalar", .inputTypes = {type, type}},
      [className, holds](factory::Inputs inputs) {
        return holds(validateSelfPointer(omCastArrayElement(inputs[0], 0, className)),
                     validateSelfPointer(omCastArrayElement(inputs[1], 0, className)));
      }));
}

}  // namespace

ValueWrapperBase::ValueWrapperBase(const meta::DataType& type, std::vector<Row> rows,
                                   Relations relations)
    : HobjFactoryClassInfo(type->getDottedName()),
      m_type(type),
      m_rows(std::move(rows)),
      m_relations(relations) {}

void ValueWrapperBase::defineMembers(HCSClass& hostClass, const HCSClient*) {
  hostClass.addMethod(std::make_unique<HobjConstructor>(hostClass));
  for (const Row& row : m_rows) addField(hostClass, row);
  // Only the name is declared; unlike the comparisons below, no callable body is attached here.
  for (const meta::Operation& operation : m_type->getOwnOperations()) {
    hostClass.declareMethod(internHostName(memberNameOf(operation)));
  }
  // Each relation has its own function, so `ne` is not computed by negating `eq`.
  addComparison(hostClass, "eq", m_relations.eq);
  addComparison(hostClass, "ne", m_relations.ne);
  addComparison(hostClass, "lt", m_relations.lt);
}

}  // namespace kd::zero::hb
