// What all collections of elements share: the element class, and the upkeep of the far end.
#pragma once

#include <optional>
#include <typeinfo>

#include "kd/zero/ReferenceCollection.h"

namespace kd::zero {

/// The generic interface of a set or a view.
template <class Collection>
using WrapperInterface = GenericCollectionInterface;

/// The element class is data, so that each family of collections is compiled once for all classes.
class FUNDIX_EXPORT TypedReferenceCollection : public ReferenceCollection {
 public:
  struct Traits {
    ModelElement::Impl* owner = nullptr;
    meta::Class elementClass;
    meta::Property::Impl* property = nullptr;
    meta::Property::Impl* opposite = nullptr;
  };

  meta::Type getCollectionType() const final { return m_elementClass; }

 protected:
  class SilentOperation;

  explicit TypedReferenceCollection(const Traits& traits) noexcept
      : ReferenceCollection(traits.owner, traits.property, traits.opposite),
        m_elementClass(traits.elementClass) {}

  Traits detachedTraits() const noexcept;

  /// Whether there is an element, dead or alive, of the element class.
  bool conforms(const ModelElement& element) const { return element.isA(m_elementClass); }
  /// The gate of a generic query.
  bool recognizes(const ModelElement& element) const { return element && conforms(element); }
  /// Raises `CannotAddIncompatibleTypes` for an element of another class.
  void checkConforms(const ModelElement& element) const;
  /// The gate of a generic change: false for an empty or dead element, and checks any other.
  bool admits(const ModelElement& element) const;

  /// Throws `std::bad_cast` unless `other` is a `Family` of the same element class.
  template <class Family>
  const Family& asSibling(const ReferenceCollection& other) const {
    if (other.getCollectionType() != m_elementClass) throw std::bad_cast();
    return dynamic_cast<const Family&>(other);
  }

  // Upkeep. An opposite takes precedence over containment, and without an owner there is none.

  bool hasOpposite() const noexcept { return getOpposite().get() != nullptr; }
  bool isContainer() const noexcept { return getOwner() && !hasOpposite() && isComposite(); }
  bool hasUpkeep() const noexcept { return getOwner() && (hasOpposite() || isComposite()); }
  bool isChild(const ModelElement& element) const noexcept;
  void attach(const ModelElement& element) const;
  void detach(const ModelElement& element) const;

  // Resolution

  /// The element that may take the place of `proxy` here, or an empty handle.
  ModelElement targetOf(const ModelElement& proxy) const;
  /// Whether `element` is live, is no proxy, and may take the place of one here.
  bool mayReplaceProxy(const ModelElement& element) const;
  /// Answers `store()` if a link to `target` is whole: there is no opposite, or that end holds the
  /// owner. Asking may resolve a proxy at that end, so the two stand or fall together.
  template <class Store>
  bool storeIfLinkedBack(const ModelElement& target, Store store) const {
    if (!hasOpposite()) return store();
    if (!getOwner()) return false;
    Operation operation(*this);
    const bool stored = getOwner()->_inverseContainsThis(target.get(), getOpposite()) && store();
    operation.commit();
    return stored;
  }

 private:
  meta::Class m_elementClass;
};

/// Makes several silent writes stand or fall together inside an open transaction. It opens none of
/// its own, which would show a mere read to the observer; there, only the first write may throw.
class TypedReferenceCollection::SilentOperation {
 public:
  explicit SilentOperation(const TypedReferenceCollection& collection);

  void commit() {
    if (m_operation) m_operation->commit();
  }

 private:
  std::optional<Operation> m_operation;
};

}  // namespace kd::zero
