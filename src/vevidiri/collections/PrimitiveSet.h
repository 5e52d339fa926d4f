// The values of an unordered many-valued attribute: each at most once, in ascending order.
#pragma once

#include <memory>
#include <set>

#include "vevidiri/collections/PrimitiveCollection.h"

namespace kd::zero {

/// Adding a member and removing a stranger change nothing, but are announced.
template <class T>
class FUNDIX_EXPORT PrimitiveSet final : public PrimitiveCollection<T, std::set<T>> {
  using Base = PrimitiveCollection<T, std::set<T>>;

 public:
  using const_iterator = typename std::set<T>::const_iterator;
  using iterator = const_iterator;

  PrimitiveSet(ModelElement::Impl* owner, meta::Property::Impl* property) noexcept
      : Base(owner, property) {}

  iterator begin() const noexcept { return m_values.begin(); }
  iterator end() const noexcept { return m_values.end(); }

  void insert(const T& value) {
    this->change([&](Write write) {
      const iterator next = m_values.lower_bound(value);
      // `next` is the first member not less than `value`. In {2, 5}, 3 finds 5 and goes in before
      // it, while 5 finds itself and is skipped. The test also protects undo, which erases by key
      // and would otherwise take out the member that was already there.
      if (next == end() || value < *next) write.insertNode(m_values, next, value);
    });
  }
  void erase(const T& value) {
    this->change([&](Write write) {
      // `eraseNode` extracts the node, which is undefined for `end()`, so a missing value must
      // stop here.
      if (const iterator found = m_values.find(value); found != end()) {
        write.eraseNode(m_values, found);
      }
    });
  }

  void genericAdd(const Value& value) override { insert(value.getValue<T>()); }
  void genericRemove(const Value& value) override { erase(value.getValue<T>()); }
  AbstractPrimitiveCollection::Kind getKind() const override { return Base::SET; }
  // The result is empty and ownerless but keeps the property.
  std::unique_ptr<AbstractPrimitiveCollection> createDetached() const override {
    return std::make_unique<PrimitiveSet>(nullptr, this->getCollectionProperty().get());
  }

 private:
  using Base::m_values;
  using typename Base::Write;
};

// `Container` is ignored: the storage is a `std::set<T>` whatever is passed.
template <class T, class Container = std::set<T>>
using PrimitiveSetBase = PrimitiveSet<T>;

}  // namespace kd::zero
