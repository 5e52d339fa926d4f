// Elements under keys taken from themselves, for any element class. `ElementMap` is its typed face.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kd/zero/GenericMapInterface.h"
#include "vevidiri/collections/CollisionResolution.h"
#include "vevidiri/collections/KeyOrder.h"
#include "vevidiri/collections/TypedReferenceCollectionWithProxies.h"

namespace kd::zero {

/// An entry keeps the key under which it was stored: whoever changes an element's key takes it out
/// first and puts it back after. A dead entry gives way to any newcomer under its key.
class FUNDIX_EXPORT ElementMapCore : public TypedReferenceCollectionWithProxies,
                                     public GenericMapInterface {
 public:
  using MyGenericInterface = GenericMapInterface;
  using KeyFunction = const std::u16string& (*)(const ModelElement::Impl&);

  ElementMapCore(const Traits& traits, KeyFunction keyFunction) noexcept;
  ~ElementMapCore() override;

  std::size_t size() const noexcept { return m_entries.size(); }
  bool empty() const final { return m_entries.empty(); }
  /// The element under `key`, dead or alive, or an empty handle.
  ModelElement findStored(const std::u16string& key) const;
  /// Boxed, in ascending order of UTF-16 code units.
  std::vector<Value> getAllKeys() const;

  /// In the order of the keys.
  std::vector<ModelElement> getAllValues() const final;
  MyGenericInterface* getGenericInterface() const final;
  std::unique_ptr<ReferenceCollection> createDetached() const final;
  bool isSameSingleEntry(const ReferenceCollection& saved) const noexcept final;

  void basicClear() final;
  void basicCopyValues(const ReferenceCollection& other) final;
  bool basicContains(const ModelElement& element) const final;

  unsigned long genericSize() const final { return size(); }
  void genericAdd(const ModelElement& element) final;
  void genericRemove(const ModelElement& element) final;
  /// Drops the proxies too.
  void genericClear() final;
  /// Unlike `basicClear`, with upkeep.
  void genericBasicClear() final { genericClear(); }
  bool genericContains(const ModelElement& element) const final;
  ModelElement genericGet(const Value& key) const final;
  meta::Type getQualifierType() const final;
  std::vector<Value> genericKeys() const final { return getAllKeys(); }

 protected:
  using Entries = std::map<std::u16string, ModelElement, internal::KeyOrder>;
  using Position = Entries::const_iterator;

  const Entries& entries() const noexcept { return m_entries; }
  /// Looks only under the element's present key.
  Position locate(const ModelElement& element) const;
  void insertElement(ModelElement element, CollisionResolution resolution);
  void eraseRange(Position first, Position last);

 private:
  struct Index;

  /// Where an element belongs.
  struct Place {
    const std::u16string& key;
    Entries::iterator position;
    bool hasEntry;
  };

  bool addEntry(const ModelElement& element) final;
  void dropEntry(const ModelElement& element) final;
  void dropRange(Position first, Position last);
  const std::u16string& keyOf(const ModelElement& element) const;
  Place placeOf(const ModelElement& element);
  void store(const Place& place, const ModelElement& element);
  /// Every write to the entries goes through this, which drops the index.
  internal::LoggedWrite beginWrite();
  /// Builds the index if it pays, and tells whether there is one.
  bool prepareIndex() const;

  Entries m_entries;
  mutable std::unique_ptr<Index> m_index;
  KeyFunction m_keyFunction;
};

}  // namespace kd::zero
