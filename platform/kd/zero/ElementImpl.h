// What every element has: a UUID, a reference count and a live flag.
#pragma once

#include <atomic>
#include <cstdint>

#include "kd/zero/Uuid.h"

namespace kd::zero {

class AbstractOwnedCollection;

/// The count is not atomic: copying a handle is a use of the element's model, and one thread at a
/// time uses a model.
class FUNDIX_EXPORT ElementImpl {
 public:
  /// The count of an element whose destructors are running.
  static constexpr std::uint32_t REFCOUNT_DELETING = 0xFFFFFFFF;

  /// Told of an element that is dead for good: once for each of its collections, then with null.
  using Callback = void (*)(ElementImpl* element, AbstractOwnedCollection* collection) noexcept;
  static std::atomic<Callback> m_callback;

  ElementImpl(const ElementImpl&) = delete;
  ElementImpl& operator=(const ElementImpl&) = delete;

  void addRef() const noexcept {
    if (m_refCount < kUncounted) ++m_refCount;
  }
  void removeRef() const noexcept {
    if (m_refCount < kUncounted && --m_refCount == 0) deleteThis();
  }
  std::uint32_t refCount() const noexcept { return m_refCount; }

  const Uuid& getUuid() const noexcept { return m_uuid; }
  bool isAlive() const noexcept { return m_alive; }

 protected:
  /// The count starts at one, so a handle made by a constructor cannot delete the element.
  explicit ElementImpl(const Uuid& uuid) noexcept : m_uuid(uuid) {}
  virtual ~ElementImpl();

  /// Stops counting: the element is never freed, and its handles may be copied on any thread.
  void pin() noexcept { m_refCount = kUncounted; }
  void setAlive(bool alive) noexcept { m_alive = alive; }

 private:
  static constexpr std::uint32_t kUncounted = 0x80000000;

  void deleteThis() const noexcept;

  Uuid m_uuid;
  mutable std::uint32_t m_refCount = 1;
  bool m_alive = true;
};

}  // namespace kd::zero
