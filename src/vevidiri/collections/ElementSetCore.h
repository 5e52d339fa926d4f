// An unordered set of elements, for any element class. `UnorderedElementSet` is its typed face.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "vevidiri/collections/TypedReferenceCollectionWithProxies.h"

namespace kd::zero {

/// The order is that of insertion, but that the first entry takes the place of one that leaves.
class FUNDIX_EXPORT ElementSetCore : public TypedReferenceCollectionWithProxies,
                                     public GenericCollectionInterface {
 public:
  explicit ElementSetCore(const Traits& traits) noexcept
      : TypedReferenceCollectionWithProxies(traits) {}
  ~ElementSetCore() override;

  std::size_t size() const noexcept { return m_table.size(); }
  bool empty() const final { return size() == 0; }
  const ModelElement& elementAt(std::size_t index) const {
    internal::checkIndex(index, size());
    return m_table[index];
  }
  /// The index of `element`, or the size.
  std::size_t locate(const ModelElement& element) const noexcept;

  std::vector<ModelElement> getAllValues() const final;
  WrapperInterface<ElementSetCore>* getGenericInterface() const final;
  std::unique_ptr<ReferenceCollection> createDetached() const final;
  bool isSameSingleEntry(const ReferenceCollection& saved) const noexcept final;

  void basicClear() final;
  void basicCopyValues(const ReferenceCollection& other) final;
  bool basicContains(const ModelElement& element) const final { return locate(element) != size(); }

  unsigned long genericSize() const final { return size(); }
  void genericAdd(const ModelElement& element) final;
  void genericRemove(const ModelElement& element) final;
  /// Drops the proxies too.
  void genericClear() final;
  void genericBasicClear() final { basicClear(); }
  bool genericContains(const ModelElement& element) const final;

 protected:
  /// What an iterator adds to an index, so that removals behind it do not move it.
  std::size_t firstPosition() const noexcept { return m_table.firstPosition(); }
  /// The index of the element, or the size if it is no entry; and whether it is new.
  std::pair<std::size_t, bool> insertElement(ModelElement element);
  void removeElement(const ModelElement& element);
  void eraseRange(std::size_t first, std::size_t last);

 private:
  bool addEntry(const ModelElement& element) final;
  void dropEntry(const ModelElement& element) final;
  void dropRange(std::size_t first, std::size_t last);

  internal::ElementTable m_table;
};

}  // namespace kd::zero
