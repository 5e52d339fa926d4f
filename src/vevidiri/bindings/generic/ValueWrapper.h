// The host class of a value type: each object owns one value.
#pragma once

#include <functional>
#include <tuple>
#include <vector>

#include "hobj/factory/ClassInfo.h"
#include "vevidiri/framework/FieldwiseValue.h"

namespace kd::zero::hb {

/// Defines the constructor, one property for each row, the type's operations by name alone, and
/// "eq", "ne" and "lt".
class FUNDIX_EXPORT ValueWrapperBase : public hobj::factory::HobjFactoryClassInfo {
 public:
  struct Row {
    meta::Property field;
    std::function<Value(const void* instance)> read;
    std::function<void(void* instance, const Value& value)> write;
  };

  void defineMembers(hobj::HCSClass& hostClass, const hobj::HCSClient* client) final;

 protected:
  using Relation = bool (*)(const void* left, const void* right);

  struct Relations {
    Relation eq;
    Relation ne;
    Relation lt;
  };

  ValueWrapperBase(const meta::DataType& type, std::vector<Row> rows, Relations relations);

 private:
  meta::DataType m_type;
  std::vector<Row> m_rows;
  Relations m_relations;
};

/// Its rows are the fields of `T`.
template <DataTypeValue T>
class ValueWrapper : public hobj::factory::NonHandleClassInfo<T, ValueWrapperBase> {
 protected:
  ValueWrapper()
      : hobj::factory::NonHandleClassInfo<T, ValueWrapperBase>(
            T::metaType(),
            std::apply([](auto... field) { return std::vector{rowOf(field)...}; }, T::fields()),
            {holds<std::equal_to<>>, holds<std::not_equal_to<>>, holds<std::less<>>}) {}

 private:
  template <class Member>
  static ValueWrapperBase::Row rowOf(Field<T, Member> field) {
    const auto member = field.member;
    return {field.property(),
            [member](const void* instance) {
              return Value::of(static_cast<const T*>(instance)->*member);
            },
            [member](void* instance, const Value& value) {
              static_cast<T*>(instance)->*member = value.getValue<Member>();
            }};
  }

  template <class Compare>
  static bool holds(const void* left, const void* right) {
    return Compare()(*static_cast<const T*>(left), *static_cast<const T*>(right));
  }
};

}  // namespace kd::zero::hb
