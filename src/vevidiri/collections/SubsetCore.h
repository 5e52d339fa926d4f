// A live view of those elements of a sequence or set that are of one class, for any class.
// `SubsettedElementSet` is its typed face.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "vevidiri/collections/ElementSequenceCore.h"
#include "vevidiri/collections/ElementSetCore.h"

namespace kd::zero {

/// It stores nothing: every read walks the superset and every change is the superset's, so the
/// basic operations do nothing. Its indexes are those of the superset.
template <class Superset>
class FUNDIX_EXPORT SubsetCore : public TypedReferenceCollection,
                                 public GenericCollectionInterface {
 public:
  /// An empty filter accepts every element of the class.
  using Filter = std::function<bool(const ModelElement&)>;

  std::size_t size() const;
  bool empty() const final { return skipToMatch(0) == endIndex(); }

  std::vector<ModelElement> getAllValues() const final { return membersOf(0, endIndex()); }
  WrapperInterface<SubsetCore>* getGenericInterface() const final;
  std::unique_ptr<ReferenceCollection> createDetached() const final;
  bool holdsNothing() const noexcept final { return true; }
  bool isSameSingleEntry(const ReferenceCollection&) const noexcept final { return false; }

  void replaceProxy(const ModelElement& element, unsigned long index) final;
  void resolveAll() final { m_superset.resolveAll(); }
  void resolveLocal() final { m_superset.resolveLocal(); }

  void basicAdd(const ModelElement&) final {}
  void basicRemove(const ModelElement&) final {}
  void basicClear() final {}
  void basicCopyValues(const ReferenceCollection&) final {}
  bool basicContains(const ModelElement&) const final { return false; }
  bool basicContainsProxyTo(const ModelElement&) final { return false; }
  void basicConvertToProxy(const ModelElement&, const ModelElement&) final {}

  unsigned long genericSize() const final { return size(); }
  /// Raises `CannotAddIncompatibleObjectSubset` for an element that the filter rejects.
  void genericAdd(const ModelElement& element) final;
  void genericRemove(const ModelElement& element) final;
  void genericClear() final { eraseRange(0, endIndex()); }
  void genericBasicClear() final {}
  bool genericContains(const ModelElement& element) const final;

 protected:
  SubsetCore(const Traits& traits, Superset& superset, Filter filter) noexcept
      : TypedReferenceCollection(traits), m_superset(superset), m_filter(std::move(filter)) {}

  const ModelElement& elementAt(std::size_t index) const { return m_superset.elementAt(index); }
  std::size_t endIndex() const noexcept { return m_superset.size(); }
  /// The first index from `index` on that holds a member, or the end.
  std::size_t skipToMatch(std::size_t index) const;
  std::size_t locate(const ModelElement& element) const;
  /// Each removal is an operation of its own.
  void eraseRange(std::size_t first, std::size_t last);

 private:
  bool belongs(const ModelElement& element) const;
  std::vector<ModelElement> membersOf(std::size_t first, std::size_t last) const;

  Superset& m_superset;
  Filter m_filter;
};

extern template class SubsetCore<ElementSequenceCore>;
extern template class SubsetCore<ElementSetCore>;

}  // namespace kd::zero
