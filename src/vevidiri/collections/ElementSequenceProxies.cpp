// How the proxies in a sequence give way to their targets. None of it is announced.
#include "vevidiri/collections/ElementSequenceCore.h"

namespace kd::zero {

using internal::kNoIndex;

// Without its container link, a child would be missed by its own destruction and by a move.
void ElementSequenceCore::settle(std::size_t index, const ModelElement& target) const {
  // The proxy may belong to a model with an open transaction, which must not join half way.
  if (isContainer()) getOwner()->reach(*m_entries[index].get());
  SilentOperation operation(*this);
  if (isContainer()) {
    release(index, index, index + 1);  // First, because its search of a long list may allocate.
    adopt(target);
  }
  overwrite(index, target);
  operation.commit();
}

void ElementSequenceCore::resolveProxyAt(std::size_t index) const {
  if (!m_entries[index].isProxy()) return;
  const ModelElement target = targetOf(m_entries[index]);
  if (!target || refusesSecond(target)) return;
  if (isComposite()) return settle(index, target);
  storeIfLinkedBack(target, [&] {
    settle(index, target);
    return true;
  });
}

std::vector<ModelElement> ElementSequenceCore::getAllValues() const {
  std::vector<ModelElement> values;
  values.reserve(size());
  for (std::size_t index = 0; index < size(); ++index) {
    if (const ModelElement& entry = elementAt(index); !entry.isProxy()) values.push_back(entry);
  }
  return values;
}

void ElementSequenceCore::resolveAll() {
  if (!m_mayHoldProxies) return;
  for (std::size_t index = 0; index < size(); ++index) resolveProxyAt(index);
}

void ElementSequenceCore::resolveLocal() {
  if (!m_mayHoldProxies) return;
  for (std::size_t index = 0; index < size(); ++index) {
    const auto id = m_entries[index]->getProxyId();
    if (id && !id->model) resolveProxyAt(index);
  }
}

void ElementSequenceCore::replaceProxy(const ModelElement& element, unsigned long index) {
  if (!admits(element)) return;
  internal::checkIndex(index, size());
  const ModelElement target = element;
  const bool inPlace = m_entries[index] == target;
  if (!mayReplaceProxy(target) || (!inPlace && refusesSecond(target))) return;

  Operation operation(*this);
  if (!inPlace) {
    release(index, index, index + 1);
    overwrite(index, target);
  }
  adopt(target);
  operation.commit();
}

bool ElementSequenceCore::basicContainsProxyTo(const ModelElement& element) {
  if (!m_mayHoldProxies || !getOwner() || !element || refusesSecond(element)) return false;
  const std::size_t index = m_entries.find(element, 0, [&](const ModelElement& entry) {
    return entry.isProxy() && entry.getUuid() == element.getUuid() && targetOf(entry) == element;
  });
  if (index != kNoIndex) settle(index, element);
  return index != kNoIndex;
}

void ElementSequenceCore::basicConvertToProxy(const ModelElement& element,
                                              const ModelElement& proxy) {
  const ModelElement converted = element;
  SilentOperation operation(*this);
  for (std::size_t index = m_entries.find(converted); index != kNoIndex;
       index = m_entries.find(converted, index + 1)) {
    overwrite(index, proxy);
  }
  operation.commit();
}

}  // namespace kd::zero
