// The base of every collection of elements.
#pragma once

#include <memory>
#include <vector>

#include "kd/zero/AbstractOwnedCollection.h"
#include "kd/zero/GenericCollectionInterface.h"

namespace kd::zero {

class FUNDIX_EXPORT ReferenceCollection : public AbstractOwnedCollection {
 public:
  void copyContents(const AbstractOwnedCollection& other) override;

  virtual void genericAdd(const ModelElement& element);
  virtual void genericRemove(const ModelElement& element);
  virtual std::vector<ModelElement> getAllValues() const = 0;
  /// As stored: resolves nothing.
  virtual std::vector<ModelElement> getAllValuesAndProxies() const { return getAllValues(); }
  virtual GenericCollectionInterface* getGenericInterface() const = 0;

  virtual void replaceProxy(const ModelElement& element, unsigned long index) = 0;
  virtual void resolveAll() = 0;
  virtual void resolveLocal() = 0;

  // The basic operations change what is stored, and log it, but check nothing and do no upkeep.
  // Their caller vouches for the element's class, which a map reads its key through.

  virtual void basicAdd(const ModelElement& element) = 0;
  virtual void basicAddWithProxy(const ModelElement& element) { basicAdd(element); }
  /// If `element` is dying, a sequence may drop all the entries of that destruction.
  virtual void basicRemove(const ModelElement& element) = 0;
  /// Does not throw outside a transaction unless an observer does.
  virtual void basicClear() = 0;
  /// Throws `std::bad_cast`, with nothing changed, for another kind of collection or of element.
  virtual void basicCopyValues(const ReferenceCollection& other) = 0;
  /// Whether `basicRemove` would find `element`. Resolves nothing.
  virtual bool basicContains(const ModelElement& element) const = 0;
  /// Whether a proxy stood for `element`, which has now taken its place.
  virtual bool basicContainsProxyTo(const ModelElement& element) = 0;
  /// Silently puts `proxy` in the place of `element`, if that is stored.
  virtual void basicConvertToProxy(const ModelElement& element, const ModelElement& proxy) = 0;

  /// An empty collection of the same kind, element class, property and opposite, without an owner.
  virtual std::unique_ptr<ReferenceCollection> createDetached() const = 0;
  /// No entry and no proxy.
  virtual bool holdsNothing() const noexcept = 0;
  /// Whether this and `saved`, a detached copy, each hold one entry, and that the same one.
  virtual bool isSameSingleEntry(const ReferenceCollection& saved) const noexcept = 0;

  bool isComposite() const noexcept;
  const meta::Property& getOpposite() const noexcept { return m_opposite; }

 protected:
  ReferenceCollection(ModelElement::Impl* owner, meta::Property::Impl* property,
                      meta::Property::Impl* opposite) noexcept
      : AbstractOwnedCollection(owner, property), m_opposite(opposite) {}

  void checkCompatibleModel(const ModelElement::Impl* element) const;
  /// The target if the owner may hold it here (`ModelElement::Impl::resolveFor`), else empty.
  ModelElement resolveProxy(const ModelElement& proxy) const;
  /// The same, but `proxy` itself where that is empty.
  ModelElement peekResolveProxy(const ModelElement& proxy) const;

 private:
  meta::Property m_opposite;
};

}  // namespace kd::zero
