/*
 * Defines the destructor and the two optional-value conversions that a concrete serializer
 * inherits unless it overrides them.
 */
#include "kd/zero/meta/DatatypeSerializer.h"

namespace kd::zero::meta {

DatatypeSerializer::~DatatypeSerializer() = default;

zqboost::optional<Value> DatatypeSerializer::fromOptionalValue(const Value&) const { return {}; }

Value DatatypeSerializer::toOptionalValue(const Value& value) const { return value; }

}  // namespace kd::zero::meta
