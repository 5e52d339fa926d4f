// The base of sets and maps, which keep their proxies in a table apart from their entries.
#pragma once

#include <memory>
#include <vector>

#include "vevidiri/collections/ElementTable.h"
#include "vevidiri/collections/TypedReferenceCollection.h"

namespace kd::zero {

/// Proxies are not counted, iterated or found, and `basicClear` leaves them. One leaves the table
/// when its target has been stored, so it stays while the target or its key is already there.
class FUNDIX_EXPORT TypedReferenceCollectionWithProxies : public TypedReferenceCollection {
 public:
  ~TypedReferenceCollectionWithProxies() override;

  /// Both go by the proxy's id, and raise `InvalidValue` for what is not a live proxy. One of
  /// another class cannot be added.
  void addProxy(const ModelElement& proxy);
  void removeProxy(const ModelElement& proxy);
  /// Stores `element` unless its place is taken, and tells whether it did. It is logged, but
  /// neither announced nor followed by upkeep.
  bool resolveAdd(const ModelElement& element) { return element.get() && addEntry(element); }

  /// The entries, then the proxies.
  std::vector<ModelElement> getAllValuesAndProxies() const final;
  bool holdsNothing() const noexcept final { return empty() && proxyCount() == 0; }

  /// The index is not used.
  void replaceProxy(const ModelElement& element, unsigned long index) final;
  void resolveAll() final {
    if (m_proxies) resolveLinked();
  }
  /// Unlike `resolveAll`, does not ask whether the opposite end holds the owner.
  void resolveLocal() final;

  void basicAdd(const ModelElement& element) final;
  void basicAddWithProxy(const ModelElement& element) final;
  void basicRemove(const ModelElement& element) final;
  bool basicContainsProxyTo(const ModelElement& element) final;
  void basicConvertToProxy(const ModelElement& element, const ModelElement& proxy) final;

 protected:
  explicit TypedReferenceCollectionWithProxies(const Traits& traits) noexcept
      : TypedReferenceCollection(traits) {}

  // These writes are logged, but not announced.

  /// Stores `element` unless its place is taken, and tells whether it did.
  virtual bool addEntry(const ModelElement& element) = 0;
  /// Takes `element` out if it is stored.
  virtual void dropEntry(const ModelElement& element) = 0;
  void dropProxies();
  void copyProxies(const TypedReferenceCollectionWithProxies& other);

  /// The opening of an insertion. True if it is over: `element` is not live, or was a proxy.
  bool divertInsertion(const ModelElement& element);

  std::size_t proxyCount() const noexcept { return m_proxies ? m_proxies->size() : 0; }
  /// Whether this and `other` each hold nothing but the same one proxy.
  bool isSameSingleProxy(const TypedReferenceCollectionWithProxies& other) const noexcept;

 private:
  std::size_t findProxy(const ModelElement& proxy) const noexcept;
  void fileProxy(const ModelElement& proxy);
  bool moveIn(const ModelElement& target, std::size_t proxyIndex);
  template <class Resolve>
  void resolveEach(Resolve resolve);
  void resolveLinked();

  std::unique_ptr<internal::ElementTable> m_proxies;  // Null until the first proxy arrives.
};

}  // namespace kd::zero
