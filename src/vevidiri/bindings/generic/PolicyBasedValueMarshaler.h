// The marshalers of a model's value types and enumerations.
#pragma once

#include <set>
#include <string_view>
#include <vector>

#include "hobj/Objects.h"
#include "hobj/factory/BindingRegistry.h"
#include "vevidiri/bindings/generic/EnumValueMarshaler.h"
#include "vevidiri/framework/ContainerBoxing.h"

namespace kd::zero::hb {

/// Adds the conversions to a boxed sequence and to a boxed set of `T`.
template <class T, class Base = ValueMarshaler>
class AbstractTypedValueMarshaler : public Base {
 public:
  Value toSequenceValue(const qxArray& array) const override {
    return combineValues<std::vector<T>>(this->getType(), this->toValueVector(array));
  }
  Value toSetValue(const qxArray& array) const override {
    return combineValues<std::set<T>>(this->getType(), this->toValueVector(array));
  }

 protected:
  explicit AbstractTypedValueMarshaler(std::string_view hostClassName)
      : Base(ValueTraits<T>::type(), hostClassName) {}
};

/// Each host object holds a copy of its own.
template <class T>
class PolicyBasedValueMarshaler final : public AbstractTypedValueMarshaler<T> {
 public:
  PolicyBasedValueMarshaler()
      : AbstractTypedValueMarshaler<T>(ValueTraits<T>::type()->getDottedName()) {}

  qxArray toQxArrayTyped(const Value& value) const override {
    if (value.getKind() == ValueFlags::None) return createEmptyHostValue(this->hostClass());
    const T plain = value.getValue<T>();
    return hobj::factory::basic::BindingRegistry::announceWithoutStoring(&plain, this->hostClass());
  }

  /// Reads the first element only.
  Value fromQxArrayTyped(const qxArray& array) const override {
    if (qxIsEmpty(array)) return Value::none(this->getType());
    const void* const plain = omCastArrayElement(array, 0, this->hostClass());
    if (!plain) this->refuse();
    return Value::of(*static_cast<const T*>(plain));
  }
};

template <class E>
class PolicyBasedEnumValueMarshaler final
    : public AbstractTypedValueMarshaler<E, EnumValueMarshaler> {
 public:
  PolicyBasedEnumValueMarshaler() : AbstractTypedValueMarshaler<E, EnumValueMarshaler>("") {}
};

}  // namespace kd::zero::hb
