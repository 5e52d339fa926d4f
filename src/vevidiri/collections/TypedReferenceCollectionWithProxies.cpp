/*
 * Moves references between a table of proxies and the entries that a derived class stores. A proxy
 * comes in through `fileProxy`, which keeps one for each id, and leaves through `moveIn` once
 * `resolveAdd` has stored its target. Adding and removing open an `Operation` and call
 * `modifying()` before they write, while `moveIn` writes under a `SilentOperation`. The table may
 * be null, so code that reaches into it must first test it or create it.
 */
#include "vevidiri/collections/TypedReferenceCollectionWithProxies.h"

namespace kd::zero {
namespace {

using internal::ElementTable;
using internal::kNoIndex;
using internal::LoggedWrite;

// Dereferences the id untested, so the argument must be a live proxy. `checkIsProxy` sees to that
// for arguments from callers.
const ProxyId& idOf(const ModelElement& proxy) noexcept { return *proxy.get()->getProxyId(); }

void checkIsProxy(const ModelElement& element) {
  if (!element || !element.isProxy()) reportException(kd0::messages::InvalidValue());
}

}  // namespace

TypedReferenceCollectionWithProxies::~TypedReferenceCollectionWithProxies() = default;

void TypedReferenceCollectionWithProxies::addProxy(const ModelElement& proxy) {
  checkIsProxy(proxy);
  checkConforms(proxy);
  const meta::Property::Impl* const property = getCollectionProperty().get();
  // Refused before the operation opens, so there is nothing to undo.
  if (property && property->refusesCrossModel() && idOf(proxy).model) {
    reportException(kd0::messages::CannotCreateCrossModelAssociation());
  }
  Operation operation(*this);
  modifying();
  fileProxy(proxy);
  operation.commit();
}

void TypedReferenceCollectionWithProxies::removeProxy(const ModelElement& proxy) {
  checkIsProxy(proxy);
  // `findProxy` needs a table, and without one there is nothing to remove.
  if (!m_proxies) return;
  Operation operation(*this);
  modifying();
  if (const std::size_t index = findProxy(proxy); index != kNoIndex) {
    m_proxies->eraseAt(LoggedWrite(*this), index);
  }
  operation.commit();
}

std::vector<ModelElement> TypedReferenceCollectionWithProxies::getAllValuesAndProxies() const {
  std::vector<ModelElement> all = getAllValues();
  if (m_proxies) m_proxies->appendTo(all);
  return all;
}

void TypedReferenceCollectionWithProxies::replaceProxy(const ModelElement& element, unsigned long) {
  if (!m_proxies || !mayReplaceProxy(element)) return;
  const ModelElement target = element;
  const ProxyId foreignId = target->getPersistentProxyId(true);
  const ProxyId localId = target->getPersistentProxyId(false);
  const std::size_t index = m_proxies->find(target, [&](const ModelElement& proxy) {
    // The second id counts only if the proxy belongs to the target's own model, since the same
    // local id may occur in another model.
    return idOf(proxy) == foreignId ||
           (idOf(proxy) == localId && proxy.get()->modelId() == target.get()->modelId());
  });
  if (index == kNoIndex) return;

  Operation operation(*this);
  // If the target's place is taken, the proxy stays and the far end is left alone.
  if (moveIn(target, index)) attach(target);
  operation.commit();
}

template <class Resolve>
void TypedReferenceCollectionWithProxies::resolveEach(Resolve resolve) {
  // The index moves on only when nothing was resolved. After a success `moveIn` has erased the
  // entry there, so the same index is tried again against the new count: of three proxies,
  // resolving the first leaves two and the index at 0.
  for (std::size_t index = 0; index < proxyCount();) {
    if (!resolve((*m_proxies)[index], index)) ++index;
  }
}

void TypedReferenceCollectionWithProxies::resolveLinked() {
  if (!getOwner()) return;
  resolveEach([this](const ModelElement& proxy, std::size_t index) {
    const ModelElement target = targetOf(proxy);
    return target && storeIfLinkedBack(target, [&] { return moveIn(target, index); });
  });
}

void TypedReferenceCollectionWithProxies::resolveLocal() {
  resolveEach([this](const ModelElement& proxy, std::size_t index) {
    // An id that names a model is passed over without an attempt to resolve it.
    const ModelElement target = idOf(proxy).model ? ModelElement() : targetOf(proxy);
    return target && moveIn(target, index);
  });
}

void TypedReferenceCollectionWithProxies::basicAdd(const ModelElement& element) {
  Operation operation(*this);
  modifying();
  resolveAdd(element);
  operation.commit();
}

void TypedReferenceCollectionWithProxies::basicAddWithProxy(const ModelElement& element) {
  if (element.get() && element.isProxy()) return addProxy(element);
  basicAdd(element);
}

void TypedReferenceCollectionWithProxies::basicRemove(const ModelElement& element) {
  Operation operation(*this);
  modifying();
  dropEntry(element);
  operation.commit();
}

// A query that may write: a proxy that already resolves to the element is exchanged for it. The
// answer is false if the element could not be stored, even though its proxy was found.
bool TypedReferenceCollectionWithProxies::basicContainsProxyTo(const ModelElement& element) {
  if (!m_proxies || !recognizes(element) || element.isProxy()) return false;
  const std::size_t index = m_proxies->find(
      element, [&](const ModelElement& proxy) { return peekResolveProxy(proxy) == element; });
  return index != kNoIndex && moveIn(element, index);
}

void TypedReferenceCollectionWithProxies::basicConvertToProxy(const ModelElement& element,
                                                              const ModelElement& proxy) {
  checkIsProxy(proxy);
  if (!basicContains(element)) return;
  // Filing and dropping stand or fall together, so that a failure does not lose the reference or
  // leave it in both places.
  SilentOperation operation(*this);
  fileProxy(proxy);
  dropEntry(element);
  operation.commit();
}

void TypedReferenceCollectionWithProxies::dropProxies() {
  if (proxyCount() != 0) m_proxies->clear(LoggedWrite(*this));
}

void TypedReferenceCollectionWithProxies::copyProxies(
    const TypedReferenceCollectionWithProxies& other) {
  // The copy is complete before the table is touched, so a failure to copy changes nothing. The
  // new table replaces the old one, and null is copied as null.
  auto copy = other.m_proxies ? std::make_unique<ElementTable>(other.m_proxies->copy()) : nullptr;
  LoggedWrite(*this).assign(m_proxies, std::move(copy));
}

bool TypedReferenceCollectionWithProxies::divertInsertion(const ModelElement& element) {
  if (!element) return true;
  // Runs before the proxy test, so proxies must pass it as well.
  checkCompatibleModel(element.get());
  if (!element.isProxy()) return false;
  addProxy(element);
  return true;
}

bool TypedReferenceCollectionWithProxies::isSameSingleProxy(
    const TypedReferenceCollectionWithProxies& other) const noexcept {
  // Two collections without tables give false, not true.
  return empty() && other.empty() && m_proxies && other.m_proxies &&
         m_proxies->isSameSingleEntry(*other.m_proxies);
}

// Needs a table. Two different proxy objects with equal ids count as the same proxy.
std::size_t TypedReferenceCollectionWithProxies::findProxy(
    const ModelElement& proxy) const noexcept {
  return m_proxies->find(proxy,
                         [&](const ModelElement& held) { return idOf(held) == idOf(proxy); });
}

void TypedReferenceCollectionWithProxies::fileProxy(const ModelElement& proxy) {
  // Only the append is logged, not the creation of the table. An empty table and a null one both
  // give a `proxyCount()` of 0.
  if (!m_proxies) m_proxies = std::make_unique<ElementTable>();
  if (findProxy(proxy) == kNoIndex) m_proxies->append(LoggedWrite(*this), proxy);
}

bool TypedReferenceCollectionWithProxies::moveIn(const ModelElement& target,
                                                 std::size_t proxyIndex) {
  SilentOperation operation(*this);
  // Storing comes first, because the proxy may go only when its target is in. Until the erasure
  // nothing may shift the table, or `proxyIndex` would hit another proxy.
  const bool stored = resolveAdd(target);
  if (stored) {
    m_proxies->eraseAt(LoggedWrite(*this), proxyIndex);
    // Without its container link, the child would be missed by re-keying and by its own
    // destruction.
    if (isContainer()) attach(target);
  }
  operation.commit();
  return stored;
}

}  // namespace kd::zero
