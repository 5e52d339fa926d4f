// The values of a many-valued attribute, each under a key that is taken from the value itself.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "vevidiri/collections/CollisionResolution.h"
#include "vevidiri/collections/MapKeys.h"
#include "vevidiri/collections/PrimitiveCollection.h"

namespace kd::zero {

// Keeps one value per key, in key order. The key is computed afresh from the value on each
// insertion, search or removal, so the key function must give equal values equal keys. Without a
// key function those calls throw, while iteration and `genericGet`, which is handed its key, still
// work.
template <class K, class T>
class FUNDIX_EXPORT PrimitiveMap final : public PrimitiveCollection<T, std::map<K, T>>,
                                         private GenericPrimitiveAssociativeInterface {
  using Base = PrimitiveCollection<T, std::map<K, T>>;

 public:
  using Associative = GenericPrimitiveAssociativeInterface;
  using KeyFunction = K (*)(const T&);
  using const_iterator = typename std::map<K, T>::const_iterator;
  using iterator = const_iterator;

  PrimitiveMap(ModelElement::CollectionPrivateTag, KeyFunction keyFunction,
               ModelElement::Impl* owner, meta::Property::Impl* property) noexcept
      : Base(owner, property), m_keyFunction(keyFunction) {}

  iterator begin() const noexcept { return m_values.begin(); }
  iterator end() const noexcept { return m_values.end(); }
  /// The entry under the key of `value`, if it holds an equal value.
  iterator find(const T& value) const {
    // The key leads to at most one entry, whose value must then match too. If 7 maps to a value
    // that differs from `value` in some other part, the result is `end()`, and `genericRemove`
    // leaves that entry alone.
    const iterator found = m_values.find(internal::applyKeyFunction(m_keyFunction, value));
    return found != end() && found->second == value ? found : end();
  }

  /// A value equal to the stored one is no collision.
  void insert(const T& value, CollisionResolution resolution) {
    // Computed before `change` opens an operation, so a missing key function throws with nothing
    // announced.
    K key = internal::applyKeyFunction(m_keyFunction, value);
    // Finds either the entry with this key or the place for a new one. With keys 2 and 5, key 3
    // yields the entry of 5; the keys differ, so 3 goes in just before it.
    const auto next = m_values.lower_bound(key);
    if (next == end() || next->first != key) {
      this->change([&](Write write) { write.insertNode(m_values, next, std::move(key), value); });
    } else if (next->second != value && resolution != KEEP_EXISTING) {
      if (resolution == REPORT_COLLISION) reportException(kd0::messages::UniquenessConstraint());
      // The key stays as it is, so only the mapped value is written. It lives in a map node, whose
      // address is stable, as `assign` requires.
      this->change([&](Write write) { write.assign(next->second, value); });
    }
  }

  // A generic add never replaces a value: a different one under the same key stays, and nothing is
  // announced.
  void genericAdd(const Value& value) override { insert(value.getValue<T>(), KEEP_EXISTING); }
  void genericRemove(const Value& value) override {
    const iterator found = find(value.getValue<T>());
    if (found != end()) this->change([&](Write write) { write.eraseNode(m_values, found); });
  }
  Associative* getGenericInterface() const override { return const_cast<PrimitiveMap*>(this); }
  AbstractPrimitiveCollection::Kind getKind() const override { return Base::MAP; }
  // The result is empty and has no owner, but keeps the key function and the property.
  std::unique_ptr<AbstractPrimitiveCollection> createDetached() const override {
    return std::make_unique<PrimitiveMap>(ModelElement::CollectionPrivateTag(), m_keyFunction,
                                          nullptr, this->getCollectionProperty().get());
  }

 private:
  using Base::m_values;
  using typename Base::Write;

  // Yields one value or, for an unknown key, an empty vector.
  std::vector<Value> genericGet(const Value& key) const override {
    const iterator found = m_values.find(key.getValue<K>());
    if (found == end()) return {};
    return {Value::of(found->second)};
  }
  std::vector<Value> genericKeys() const override { return internal::boxKeys(m_values); }
  meta::Type getQualifierType() const override { return ValueTraits<K>::type(); }

  KeyFunction m_keyFunction;
};

// A map is one class, which also goes by the names of its layers.
template <class K, class T, class Container = std::map<K, T>>
using PrimitiveMapBase = PrimitiveMap<K, T>;
template <class K, class T, class Container = std::map<K, T>>
using PrimitiveAssociativeContainer = PrimitiveMap<K, T>;

}  // namespace kd::zero
