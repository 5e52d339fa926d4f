/*
 * Holds the shared callback and deletes an element whose count has dropped to zero.
 */
#include "kd/zero/ElementImpl.h"

namespace kd::zero {

constinit std::atomic<ElementImpl::Callback> ElementImpl::m_callback = nullptr;

ElementImpl::~ElementImpl() = default;

void ElementImpl::deleteThis() const noexcept {
  // This value lies above `kUncounted`, so handles made during destruction cannot delete the
  // element again.
  m_refCount = REFCOUNT_DELETING;
  delete this;
}

}  // namespace kd::zero
