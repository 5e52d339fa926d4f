// An ordered list of elements, for any element class. `ElementSequence` is its typed face.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "kd/zero/GenericSequenceInterface.h"
#include "vevidiri/collections/ElementList.h"
#include "vevidiri/collections/TypedReferenceCollection.h"

namespace kd::zero {

/// A proxy has its place like any element, and reading the place silently resolves it. Resolution
/// never moves a place, and never puts an element into a unique sequence a second time.
class FUNDIX_EXPORT ElementSequenceCore : public TypedReferenceCollection,
                                          public GenericSequenceInterface {
 public:
  using GenericSequence = GenericSequenceInterface;

  ElementSequenceCore(const Traits& traits, bool unique) noexcept
      : TypedReferenceCollection(traits), m_unique(unique) {}
  ~ElementSequenceCore() override;

  std::size_t size() const noexcept { return m_entries.size(); }
  bool empty() const final { return size() == 0; }
  bool isUnique() const noexcept { return m_unique; }
  void reserve(std::size_t count) { m_entries.reserve(count); }

  /// As stored: resolves nothing.
  std::span<const ModelElement> entries() const noexcept { return m_entries.entries(); }
  const ModelElement& elementAt(std::size_t index) const {
    internal::checkIndex(index, size());
    if (m_mayHoldProxies) resolveProxyAt(index);
    return m_entries[index];
  }
  /// The first index of `element`, or the size. Resolves the places that it passes.
  std::size_t locate(const ModelElement& element) const { return locate(element, 0, size()); }

  /// Leaves out the proxies that cannot be resolved.
  std::vector<ModelElement> getAllValues() const final;
  std::vector<ModelElement> getAllValuesAndProxies() const final;
  GenericSequence* getGenericInterface() const final;
  std::unique_ptr<ReferenceCollection> createDetached() const final;
  bool holdsNothing() const noexcept final { return size() == 0; }
  bool isSameSingleEntry(const ReferenceCollection& saved) const noexcept final;

  void replaceProxy(const ModelElement& element, unsigned long index) final;
  void resolveAll() final;
  void resolveLocal() final;

  void basicAdd(const ModelElement& element) final;
  void basicRemove(const ModelElement& element) final;
  void basicClear() final;
  void basicCopyValues(const ReferenceCollection& other) final;
  bool basicContains(const ModelElement& element) const final;
  bool basicContainsProxyTo(const ModelElement& element) final;
  void basicConvertToProxy(const ModelElement& element, const ModelElement& proxy) final;

  unsigned long genericSize() const final { return size(); }
  void genericAdd(const ModelElement& element) final;
  /// Inserts; but an element that a unique sequence holds swaps places with the one at `index`.
  void genericEnsureAt(const ModelElement& element, unsigned long index) final;
  void genericRemove(const ModelElement& element) final;
  void genericClear() final { eraseRange(0, size()); }
  void genericBasicClear() final { basicClear(); }
  bool genericContains(const ModelElement& element) const final;
  ModelElement genericAt(unsigned long index) const final { return elementAt(index); }
  void genericInsert(const ModelElement& element, unsigned long index) final;
  void genericReplace(const ModelElement& element, unsigned long index) final;
  void genericRemoveAt(unsigned long index) final { eraseRange(index, index + 1); }
  int genericIndexOf(const ModelElement& element) const final;

 protected:
  // Elements are taken by value where upkeep might overwrite the caller's handle.

  bool containsElement(const ModelElement& element) const;
  std::size_t locate(const ModelElement& element, std::size_t first, std::size_t last) const;
  void addElement(ModelElement element);
  /// The index at which the element now stands, or the size if it is not live.
  std::size_t insertElement(std::size_t index, ModelElement element);
  void replaceElement(std::size_t index, ModelElement element);
  void removeElement(const ModelElement& element);
  void eraseRange(std::size_t first, std::size_t last);

 private:
  bool refusesSecond(const ModelElement& element) const;
  void place(std::size_t index, const ModelElement& element);
  void basicReplaceAt(std::size_t index, const ModelElement& element);
  void adopt(const ModelElement& element) const;
  void release(std::size_t index, std::size_t first, std::size_t last) const;
  void overwrite(std::size_t index, const ModelElement& element) const;
  void dropDying(std::uint64_t serial);

  void resolveProxyAt(std::size_t index) const;
  void settle(std::size_t index, const ModelElement& target) const;

  mutable internal::ElementList m_entries;
  std::uint64_t m_lastDestruction = 0;  // The last one that has taken an entry,
  bool m_droppedAllDying = false;       // and whether all its entries have gone.
  bool m_unique;
  // These two only spare searches. They are never switched off, so a rollback need not know them.
  mutable bool m_mayHoldProxies = false;
  mutable bool m_mayRepeatChildren = false;
};

}  // namespace kd::zero
