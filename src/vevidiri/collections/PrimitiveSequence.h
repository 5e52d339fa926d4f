// The ordered values of a many-valued attribute.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "vevidiri/collections/IndexIterator.h"
#include "vevidiri/collections/PrimitiveCollection.h"

namespace kd::zero {

/// If its property is unique, a value equal to one that it holds is dropped silently. A position
/// that lies outside it throws `std::out_of_range` before any change.
template <class T>
class FUNDIX_EXPORT PrimitiveSequence final : public PrimitiveCollection<T, std::vector<T>>,
                                              private GenericPrimitiveSequenceInterface {
  using Base = PrimitiveCollection<T, std::vector<T>>;

 public:
  using SequenceInterface = GenericPrimitiveSequenceInterface;
  using const_reference = typename std::vector<T>::const_reference;
  using const_iterator = internal::IndexIterator<PrimitiveSequence, const_reference>;
  using iterator = const_iterator;

  PrimitiveSequence(ModelElement::CollectionPrivateTag, ModelElement::Impl* owner,
                    meta::Property::Impl* property) noexcept
      : Base(owner, property) {}

  // An iterator holds this sequence and an index, so it survives reallocation. After an insertion
  // or removal before it, though, the same index names a different value.
  iterator begin() const noexcept { return {*this, 0}; }
  iterator end() const noexcept { return {*this, m_values.size()}; }
  // For `bool` this is a copy, because `std::vector<bool>` stores no `bool` objects to refer to.
  // For other types the reference points into the vector and can dangle once that changes.
  const_reference at(std::size_t index) const {
    internal::checkIndex(index, m_values.size());
    return m_values[index];
  }
  const_reference operator[](std::size_t index) const { return at(index); }

  void push_back(const T& value) { insertAt(m_values.size(), value); }
  /// The position of the new value, or of the equal one that kept it out.
  iterator insert(const iterator& position, const T& value) {
    // A position of another sequence becomes `kNoIndex`, which the range check in `insertAt`
    // rejects.
    return {*this, insertAt(position.indexIn(*this), value)};
  }
  /// The position of the value that followed.
  iterator erase(const iterator& position) {
    genericRemoveAt(position.indexIn(*this));
    // The index needs no adjustment: erasing index 1 of [a, b, c] leaves [a, c], where index 1 is
    // c. After the last value is erased, it equals the new `end()`.
    return position;
  }

  void genericAdd(const Value& value) override { push_back(value.getValue<T>()); }
  void genericAddAll(const std::vector<Value>& values) override {
    if (!isUnique() || values.size() <= kFewValues) return Base::genericAddAll(values);
    // Going through `insertAt` would search the whole sequence for each value: 1000 distinct
    // values added to an empty sequence cost 499,500 comparisons. The hash set replaces each
    // search with one lookup, which requires `PayloadHash` to agree with `==`.
    std::unordered_set<T, PayloadHash<T>> held(m_values.begin(), m_values.end(), values.size());
    for (const Value& boxed : values) {
      const T value = boxed.getValue<T>();
      // Recording the value in `held` also drops repeats within `values`, so the first one wins.
      // `place` can then skip the search for a rival, and each accepted value is a change of its
      // own.
      if (held.insert(value).second) place(m_values.size(), value);
    }
  }
  // Removes the first equal value only; if there is none, nothing is announced.
  void genericRemove(const Value& value) override {
    const std::size_t index = indexOf(value.getValue<T>());
    if (index != internal::kNoIndex) genericRemoveAt(index);
  }
  SequenceInterface* getGenericInterface() const override {
    return const_cast<PrimitiveSequence*>(this);
  }
  AbstractPrimitiveCollection::Kind getKind() const override { return Base::SEQUENCE; }
  std::unique_ptr<AbstractPrimitiveCollection> createDetached() const override {
    return std::make_unique<PrimitiveSequence>(ModelElement::CollectionPrivateTag(), nullptr,
                                               this->getCollectionProperty().get());
  }

 private:
  using Base::m_values;
  using typename Base::Write;

  /// So few are sooner compared with all others than hashed.
  static constexpr std::size_t kFewValues = 32;

  // A sequence without a property accepts duplicates.
  bool isUnique() const noexcept {
    const meta::Property& property = this->getCollectionProperty();
    return property.get() && property->isUnique();
  }

  Value genericAt(std::size_t index) const override {
    const meta::Property& property = this->getCollectionProperty();
    return property.get() ? Value::createPrimitiveValue<T>(property, at(index))
                          : Value::of<T>(at(index));
  }
  void genericInsert(const Value& value, std::size_t index) override {
    insertAt(index, value.getValue<T>());
  }
  void genericReplace(const Value& boxed, std::size_t index) override {
    T value = boxed.getValue<T>();
    internal::checkIndex(index, m_values.size());
    // The search covers the value being replaced as well. In a unique [a, b], putting a or b at
    // index 1 changes nothing and announces nothing. The index was checked first, so a bad one
    // throws even then.
    if (rivalOf(value) != internal::kNoIndex) return;
    this->change([&](Write write) { write.assignAt(m_values, index, std::move(value)); });
  }
  void genericRemoveAt(std::size_t index) override {
    internal::checkIndex(index, m_values.size());
    this->change([&](Write write) { write.eraseAt(m_values, index); });
  }
  int genericIndexOf(const Value& value) const override {
    // `kNoIndex` has all bits set, so the conversion to `int` turns it into -1 for a missing
    // value.
    return static_cast<int>(indexOf(value.getValue<T>()));
  }

  // A linear search for the first match. A `double` NaN equals nothing, not even itself, so it is
  // never found and even a unique sequence can hold several.
  std::size_t indexOf(const T& value) const {
    const auto found = std::find(m_values.begin(), m_values.end(), value);
    return found == m_values.end() ? internal::kNoIndex : found - m_values.begin();
  }
  /// The index of the value that keeps `value` out, if there is one.
  std::size_t rivalOf(const T& value) const {
    return isUnique() ? indexOf(value) : internal::kNoIndex;
  }
  std::size_t insertAt(std::size_t index, const T& value) {
    // The limit is one past the size because the end is a valid place to insert. An empty sequence
    // accepts index 0 only.
    internal::checkIndex(index, m_values.size() + 1);
    // Inserting b at index 0 of a unique [a, b] returns 1, the index where b already is.
    if (const std::size_t rival = rivalOf(value); rival != internal::kNoIndex) return rival;
    place(index, value);
    return index;
  }
  // Checks nothing: the caller has settled the index and uniqueness. `value` may refer to an
  // element of this sequence, since the write takes its own copy before the vector shifts.
  void place(std::size_t index, const T& value) {
    this->change([&](Write write) { write.insertAt(m_values, index, value); });
  }
};

namespace internal {

/// A position only ever reads, whatever the flag.
template <class T, bool = false>
using SequenceIteratorPrimitive = typename PrimitiveSequence<T>::iterator;

}  // namespace internal

// Including files rely on the instantiations in PrimitiveSequence.cpp for these types. Any other
// `T` is instantiated where it is used.
extern template class PrimitiveCollection<bool, std::vector<bool>>;
extern template class PrimitiveCollection<double, std::vector<double>>;
extern template class PrimitiveCollection<long, std::vector<long>>;
extern template class PrimitiveCollection<unsigned int, std::vector<unsigned int>>;
extern template class PrimitiveCollection<std::u16string, std::vector<std::u16string>>;

extern template class PrimitiveSequence<bool>;
extern template class PrimitiveSequence<double>;
extern template class PrimitiveSequence<long>;
extern template class PrimitiveSequence<unsigned int>;
extern template class PrimitiveSequence<std::u16string>;

}  // namespace kd::zero
