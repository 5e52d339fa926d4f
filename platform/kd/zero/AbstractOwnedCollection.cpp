#include "kd/zero/AbstractOwnedCollection.h"

#include "kd/zero/ModelImpl.h"

namespace kd::zero {

AbstractOwnedCollection::~AbstractOwnedCollection() {
  if (!m_owner) return;
  // An owner that is being deleted has no records left: each would hold a reference to it.
  if (m_owner->model() && m_owner->refCount() != ElementImpl::REFCOUNT_DELETING) {
    m_owner->model()->journal().log().forget(this);
  }
  if (m_retainsOwner) m_owner->removeRef();
}

void AbstractOwnedCollection::retainOwner() noexcept {
  if (m_owner && !std::exchange(m_retainsOwner, true)) m_owner->addRef();
}

}  // namespace kd::zero
