// An element of a model: the counted handle, and the base of every element's implementation.
#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "kd/zero/ElementImpl.h"
#include "kd/zero/Messages.h"
#include "kd/zero/ProxyId.h"
#include "kd/zero/Transaction.h"
#include "kd/zero/UndoLog.h"
#include "kd/zero/meta/Handles.h"

namespace kd::zero {

class ReferenceCollection;

/// Tests false when it is empty or its element is dead. A dead element stays safe to read.
class FUNDIX_EXPORT ModelElement {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  struct CollectionPrivateTag {};

  /// The root class, to which every class conforms.
  static const meta::Class& metaClass();

  ModelElement() = default;
  explicit ModelElement(Impl* impl) noexcept : m_impl(impl) { addRef(); }
  ModelElement(const ModelElement& other) noexcept : ModelElement(other.m_impl) {}
  ModelElement(ModelElement&& other) noexcept : m_impl(std::exchange(other.m_impl, nullptr)) {}
  ModelElement& operator=(ModelElement other) noexcept {
    std::swap(m_impl, other.m_impl);
    return *this;
  }
  ~ModelElement() { removeRef(); }

  void addRef() const noexcept;
  void removeRef() const noexcept;

  explicit operator bool() const noexcept;
  /// Identity, dead or alive.
  bool operator==(const ModelElement&) const = default;

  Impl* get() const noexcept { return m_impl; }
  /// Raises `InvalidValue` for an empty handle, as does everything below that needs an element.
  Impl* operator->() const {
    if (!m_impl) raiseEmpty();
    return m_impl;
  }

  const Uuid& getUuid() const;
  const meta::Class& getMetaClass() const;
  Model getModel() const;
  bool isProxy() const;
  ModelElement container() const;
  /// Destroys the element and all that it contains. An empty or dead handle is ignored.
  void destroy() const;

  /// Whether there is an element and its class is `type` or derives from it.
  bool isA(const meta::Class& type) const;
  /// The same element as a `T`, or an empty `T` if it is of another class.
  template <class T>
  T as() const;

 private:
  [[noreturn]] static void raiseEmpty();

  Impl* m_impl = nullptr;
};

template <class T>
concept ElementHandle = std::derived_from<T, ModelElement>;

/// For an element whose class is known to conform.
template <class T>
T uncheckedCast(const ModelElement& element) noexcept {
  return T(static_cast<typename T::Impl*>(element.get()));
}

class FUNDIX_EXPORT ModelElement::Impl : public ElementImpl {
 public:
  class Changes;
  class Storage;

  /// With the last two, reflection reads and writes what is stored and resolves no proxy.
  enum class ReflectionPrivateTag { PUBLIC_ACCESS, IN_MEMORY_ONLY, NO_PROXY_RESOLVE };

  static constexpr unsigned long NO_INDEX = ~0UL;

  // Identity

  /// Empty once the element is dead for good.
  virtual Model getModel() const;
  /// The same without a reference, or null.
  Model::Impl* model() const noexcept { return m_model; }
  /// The serial number of the element's model, which a dead element keeps.
  std::uint64_t modelId() const noexcept { return m_modelId; }
  virtual const meta::Class& getMetaClass() const = 0;
  virtual ElementId identifier() const;
  ModelElement This() const noexcept { return ModelElement(const_cast<Impl*>(this)); }

  // Reflection. These versions answer for a property that the class does not have.

  virtual bool hasPropertyValue(
      const meta::Property& property,
      const ReflectionPrivateTag& tag = ReflectionPrivateTag::PUBLIC_ACCESS) const;
  virtual Value getPropertyValue(
      const meta::Property& property,
      const ReflectionPrivateTag& tag = ReflectionPrivateTag::PUBLIC_ACCESS) const;
  virtual void setPropertyValue(
      const meta::Property& property, const Value& value,
      const ReflectionPrivateTag& tag = ReflectionPrivateTag::PUBLIC_ACCESS);
  virtual Value invoke(const meta::Operation& operation, const std::vector<Value>& arguments,
                       const ReflectionPrivateTag& tag = ReflectionPrivateTag::PUBLIC_ACCESS);
  virtual meta::Property getPropertyByIndex(unsigned long index) const;

  // Changing. A change is: the refusals, `beginStep`, `notifyModifying`, logged writes, `commit`.

  /// Raises `CannotModifyProxy` for a proxy.
  void checkNotProxy() const {
    if (isProxy()) raiseProxy();
  }
  /// Raises `InvalidValue` for a dead element.
  void checkAlive() const {
    if (!isAlive()) raiseEmpty();
  }
  /// The transaction around one operation on this element, which must be alive.
  [[nodiscard]] Transaction beginStep() const {
    checkAlive();
    return {*m_model, Transaction::Scope::Step};
  }
  /// Announces that the property with this index is about to change.
  void notifyModifying(unsigned long index);
  /// Room to log one write to this element's state, silent writes included.
  Undo prepareUndo() const;
  /// To be called before a change here goes on to write to `other`, which may be in another model.
  void reach(const Impl& other) const {
    if (other.m_model != m_model) joinModelOf(other);
  }

  // Change records, made only while the model has an observer

  virtual std::unique_ptr<Changes> createChanges() const;
  virtual std::unique_ptr<Storage> createStorage() const;
  /// Saves the present value of one property.
  virtual void copyValue(Storage* storage, unsigned long index) const;
  /// Puts back every value that `storage` marks as changed, with no upkeep.
  virtual void copyStateFromStorage(Storage* storage);

  // Containment

  ModelElement container() const noexcept { return m_container; }
  Impl* basicContainer() const noexcept { return m_container.get(); }
  const meta::Property& containmentFeature() const noexcept { return m_containmentFeature; }
  /// Sets the link and nothing else: neither container is told.
  void basicSetContainer(Impl* container, const meta::Property& feature,
                         unsigned long index = NO_INDEX);
  /// Takes `child` out of any other place and links it to this element. Raises `InvalidValue` if
  /// it is this element or one of its containers.
  void _setContainedByThis(Impl* child, const meta::Property& feature);
  /// Clears the link of `child`, if it leads to this element.
  void _basicSetUncontained(Impl* child);

  // Links. `property` is always that of the element which receives the call.

  /// Raises `CannotCreateCrossModelAssociation` if `property` may not hold `target` here.
  void checkCompatibleModel(const Impl* target, const meta::Property& property) const;
  virtual void inverseAdd(const ModelElement& other, const meta::Property& property);
  virtual void inverseRemove(const ModelElement& other, const meta::Property& property);
  /// Whether `property` holds `other` as stored. Resolves nothing.
  virtual bool inverseContains(const ModelElement& other, const meta::Property& property) const;
  /// Whether `property` held a proxy to `other`, which `other` has now replaced.
  virtual bool inverseContainsProxyTo(const ModelElement& other,
                                      const meta::Property& property) const;
  /// Delivers `inverseAdd`; unless `unconditionally`, only if `target` lacks this element.
  void _inverseAddThis(Impl* target, const meta::Property& property, bool unconditionally);
  void _inverseRemoveThis(Impl* target, const meta::Property& property);
  /// Whether `property` of `target` holds this element, or a proxy that this element replaces.
  bool _inverseContainsThis(Impl* target, const meta::Property& property) const;

  static void _basicAdd(ReferenceCollection* collection, const ModelElement& element);
  static void _basicRemove(ReferenceCollection* collection, const ModelElement& element);
  static void _basicClear(ReferenceCollection* collection);
  /// Without a source the target is left empty, of proxies too.
  static void _basicCopyValues(ReferenceCollection* target, const ReferenceCollection* source);
  static bool _basicContainsProxyTo(ReferenceCollection* collection, const ModelElement& element);

  // Proxies

  bool isProxy() const noexcept { return m_proxyId != nullptr; }
  zqboost::optional<const ProxyId&> getProxyId() const noexcept;
  /// The id of a proxy to this element: for use in other models, or else in its own.
  ProxyId getPersistentProxyId(bool withModel) const;
  ProxyId _getPersistentProxyId() const { return getPersistentProxyId(true); }
  /// The target of `proxy` if `property` of this element may hold it instead, else empty. It must
  /// conform, obey `checkCompatibleModel` and, for a containment, be contained nowhere else.
  ModelElement resolveFor(const meta::Property& property, const ModelElement& proxy) const;
  /// Puts a proxy in the place that `target` has in `property`, with no upkeep.
  virtual void convertToProxy(const meta::Property& property, const ProxyId& id,
                              const ModelElement& target);
  void _convertToProxy(Impl* target, const meta::Property& property, const ProxyId& id);
  /// Drops the element's references. With `convert`, two-way links into other models first become
  /// proxies there, under `id`, which the first of them fills in.
  virtual void convertReferencesToProxies(bool convert, zqboost::optional<ProxyId>& id);
  /// Appends the elements at the far ends of the two-way links, as stored.
  virtual void collectLinked(std::vector<ModelElement>& linked) const;

  // Life and death

  /// Takes over a newly constructed element and enters it in its model, in the open transaction.
  static ModelElement enrol(Impl* constructed);
  /// Takes over a newly constructed element and makes it a proxy.
  static ModelElement enrolAsProxy(Impl* constructed, const ProxyId& id);
  void notifyCreated();
  virtual void didCreate() {}

  void destroy();
  /// For `doDestroy`: adds this child to the running destruction. The flags have no effect.
  void destroyRecursively(bool first, bool isRoot, bool second);
  /// While a destruction that takes this element is running, a number that no other destruction
  /// has; else 0. It lets a list drop all its dying entries in one pass.
  std::uint64_t destructionSerial() const noexcept;
  /// Whether the running destruction takes both, with no observer to tell. Each then lets go of the
  /// other in its turn, and a link between them needs no upkeep.
  bool diesSilentlyWith(const ModelElement& other) const noexcept;
  virtual void notifyDestroying() {}
  virtual void aboutToDestroy() {}
  /// Passes the children to `destroyRecursively` and lets go of them.
  virtual void doDestroy(bool /*first*/, bool /*second*/) {}
  /// Ends the element's references, at both ends.
  virtual void disassociateIncoming() {}
  /// Lets go of every other element, with no upkeep.
  virtual void basicDisassociateAll() {}
  /// Runs once the element's death can no longer be undone.
  virtual void invalidate() noexcept;

 protected:
  /// A nil UUID is replaced by a random one. Raises `CannotCreateWithoutModel` without a model.
  Impl(const Model& model, const Uuid& uuid);
  Impl(Builder& builder, const Uuid& uuid);
  ~Impl() override;

 private:
  friend class Destruction;
  friend Model::Impl;

  enum class Stage : std::uint8_t {
    Constructing,  // Writes are not logged: the element as a whole is not yet in the model.
    Enrolled,      // Changes are logged and announced, but observers get no old values.
    Created,
  };

  [[noreturn]] static void raiseProxy();
  static ModelElement takeOver(Impl* constructed) noexcept;
  void joinModelOf(const Impl& other) const;
  bool isWithin(const Impl& ancestor) const noexcept;
  bool mayHoldModelOf(const Impl& target, const meta::Property& property) const noexcept;
  void link(ModelElement container, meta::Property feature) noexcept;
  void leaveContainer();
  void retire() noexcept;

  Stage m_stage = Stage::Constructing;
  bool m_dying = false;
  Model::Impl* m_model;
  std::uint64_t m_modelId;
  // Counted, so that no operation without upkeep can leave it dangling. Death breaks the cycle.
  ModelElement m_container;
  meta::Property m_containmentFeature;
  std::unique_ptr<const ProxyId> m_proxyId;
  std::uint32_t m_childCount = 0;
};

inline void ModelElement::addRef() const noexcept {
  if (m_impl) m_impl->addRef();
}

inline void ModelElement::removeRef() const noexcept {
  if (m_impl) m_impl->removeRef();
}

inline ModelElement::operator bool() const noexcept { return m_impl && m_impl->isAlive(); }
inline const Uuid& ModelElement::getUuid() const { return (*this)->getUuid(); }
inline const meta::Class& ModelElement::getMetaClass() const { return (*this)->getMetaClass(); }
inline Model ModelElement::getModel() const { return (*this)->getModel(); }
inline bool ModelElement::isProxy() const { return (*this)->isProxy(); }
inline ModelElement ModelElement::container() const { return (*this)->container(); }

template <class T>
T ModelElement::as() const {
  return isA(T::metaClass()) ? uncheckedCast<T>(*this) : T();
}

}  // namespace kd::zero

template <kd::zero::ElementHandle T>
struct std::hash<T> {
  std::size_t operator()(const kd::zero::ModelElement& element) const noexcept {
    using Hasher = kd::zero::services::hashers::KD0Hasher<kd::zero::Uuid>;
    return element.get() ? Hasher()(element.get()->getUuid()) : 0;
  }
};
