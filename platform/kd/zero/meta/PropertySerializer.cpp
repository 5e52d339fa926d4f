/*
 * Supplies the inherited defaults: no text for an optional value, a plain copy, and nothing to do
 * on release.
 */
#include "kd/zero/meta/PropertySerializer.h"

namespace kd::zero::meta {

PropertySerializer::~PropertySerializer() = default;

zqboost::optional<std::u16string> PropertySerializer::serializeOptionalValue(const Value&) const {
  return {};
}

Value PropertySerializer::toOptionalValue(const Value& value) const { return value; }

void PropertySerializer::releaseValue(Value&&, const Type&) const {}

}  // namespace kd::zero::meta
