/*
 * Forwards each request for a standard primitive type to the metamodel registry and keeps no state
 * of its own.
 */
#include "kd/zero/meta/StandardTypes.h"

#include "kd/zero/meta/MetaRegistry.h"

namespace kd::zero::meta {
namespace {

// Asks the registry on each call instead of filling a static variable here, so callers that run
// during static initialization do not depend on this file's place in that order.
const PrimitiveType& standard(MetaRegistry::Standard type) {
  return MetaRegistry::getInstance()->getStandardType(type);
}

using enum MetaRegistry::Standard;

}  // namespace

const PrimitiveType& StandardTypes::booleanMeta() { return standard(Boolean); }
const PrimitiveType& StandardTypes::stringMeta() { return standard(String); }
const PrimitiveType& StandardTypes::realMeta() { return standard(Real); }
const PrimitiveType& StandardTypes::integerMeta() { return standard(Integer); }
const PrimitiveType& StandardTypes::integer64Meta() { return standard(Integer64); }
const PrimitiveType& StandardTypes::uinteger64Meta() { return standard(UInteger64); }
const PrimitiveType& StandardTypes::unlimitedNaturalMeta() { return standard(UnlimitedNatural); }
const PrimitiveType& StandardTypes::qxArrayMeta() { return standard(QxArray); }

}  // namespace kd::zero::meta
