// What the sequences, sets and maps of primitives, value types and enumeration values share.
#pragma once

#include <type_traits>
#include <vector>

#include "kd/zero/AbstractPrimitiveCollection.h"
#include "vevidiri/collections/LoggedWrite.h"

namespace kd::zero {

/// Holds values of type `T` in the standard container `C`. A change is announced even when it
/// leaves the values as they were, as clearing an empty collection does.
template <class T, class C>
class FUNDIX_EXPORT PrimitiveCollection : public AbstractPrimitiveCollection {
 public:
  using value_type = typename C::value_type;

  /// The values as the standard container that holds them.
  const C& values() const noexcept { return m_values; }

  meta::Type getCollectionType() const final { return ValueTraits<T>::type(); }
  bool empty() const final { return m_values.empty(); }
  std::size_t size() const final { return m_values.size(); }

  std::vector<Value> getAllValues() const final {
    std::vector<Value> boxed;
    const meta::Type type = getCollectionType();
    if (!type) return boxed;
    boxed.reserve(m_values.size());
    for (const value_type& entry : m_values) {
      if constexpr (std::is_same_v<value_type, T>) {
        boxed.push_back(ValueTraits<T>::box(type, entry));
      } else {
        boxed.push_back(ValueTraits<T>::box(type, entry.second));
      }
    }
    return boxed;
  }

  void clear() final { assign({}); }
  void copyValues(const PrimitiveCollection& other) { assign(other.m_values); }
  void copyContents(const AbstractOwnedCollection& other) final {
    copyValues(dynamic_cast<const PrimitiveCollection&>(other));
  }

 protected:
  using Write = internal::LoggedWrite;

  PrimitiveCollection(ModelElement::Impl* owner, meta::Property::Impl* property) noexcept
      : AbstractPrimitiveCollection(owner, property) {}

  /// The frame of every change, around the one write that `edit` makes.
  template <class Edit>
  void change(Edit edit) {
    Operation operation(*this);
    modifying();
    edit(Write(*this));
    operation.commit();
  }

  C m_values;

 private:
  void assign(C values) {
    change([&](Write write) { write.assign(m_values, std::move(values)); });
  }
};

}  // namespace kd::zero
