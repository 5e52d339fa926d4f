// The implementation of a model: its elements by UUID, its journal and its observer.
#pragma once

#include <atomic>
#include <memory>
#include <unordered_set>
#include <vector>

#include "kd/zero/Journal.h"
#include "kd/zero/ModelElement.h"
#include "kd/zero/ProbeTable.h"

namespace kd::zero {

class ChangeRecorder;
class Destruction;

class FUNDIX_EXPORT Model::Impl {
 public:
  static Model create();

  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  void addRef() noexcept { m_refCount.fetch_add(1, std::memory_order_relaxed); }
  void removeRef() noexcept {
    if (m_refCount.fetch_sub(1, std::memory_order_acq_rel) == 1) drop();
  }

  /// A serial number that no other model of the process has or will have.
  std::uint64_t id() const noexcept { return m_id; }

  /// The flag would keep the transaction out of an undo history, and there is none.
  [[nodiscard]] Transaction beginTransaction(bool /*unrecorded*/ = false) {
    return {*this, Transaction::Scope::Caller};
  }
  Journal& journal() noexcept { return m_journal; }

  ModelElement findElement(const Uuid& uuid,
                           FindElementBehavior = FindElementBehavior::IN_MEMORY_ONLY) const;
  /// The number of live elements, proxies aside.
  std::size_t size() const noexcept { return m_elements.size(); }

  /// The live element that `proxy` stands for, or an empty handle. Nothing resolves while this
  /// model or the target's is frozen or is announcing a change.
  ModelElement resolveProxy(const ModelElement::Impl* owner, const ModelElement& proxy);
  /// The same, but the proxy itself when there is no target.
  ModelElement peekResolveProxy(const ModelElement::Impl* owner, const ModelElement& proxy);
  /// The number of `ResolutionGuard`s.
  std::int32_t resolutionCounter() const noexcept { return m_resolutionCounter; }

  /// The observer, or null for none, sees the changes made from now on. It is not owned.
  void setObserver(ModelObserver* observer) noexcept { m_observer = observer; }
  ModelObserver* observer() const noexcept { return m_observer; }

 private:
  friend Alliance;
  friend Destruction;
  friend Journal;
  friend class LiveModels;
  friend ModelElement::Impl;
  friend ResolutionGuard;

  struct UuidSource;

  Impl();
  ~Impl();

  Model handleUnlessDropped() noexcept;
  Uuid randomUuid();
  void linkWith(Impl& other);

  void add(ModelElement::Impl& element);
  void addProxy(ModelElement::Impl& proxy) { m_proxies.insert(&proxy); }
  void forgetProxy(ModelElement::Impl& proxy) noexcept { m_proxies.erase(&proxy); }
  void kill(ModelElement::Impl& element);
  void index(ModelElement::Impl& element) noexcept;
  void unindex(ModelElement::Impl& element) noexcept;

  ChangeRecorder* recorderFor(const ModelElement::Impl& element);
  void announce(ModelElement::Impl& element, unsigned long index);
  void announceCreated(ModelElement::Impl& element);
  void recordContainer(ModelElement::Impl& element);

  /// Publishes what became final when the journal closed, and retires the destroyed elements.
  void settle() noexcept;

  void drop() noexcept;
  bool joinLinkedTransaction();
  void leaveProxiesBehind();

  std::atomic<std::size_t> m_refCount = 0;
  Journal m_journal{*this};
  ModelObserver* m_observer = nullptr;
  std::unique_ptr<ChangeRecorder> m_recorder;
  ProbeTable<ModelElement::Impl*> m_elements;         // Counted.
  std::unordered_set<ModelElement::Impl*> m_proxies;  // Not counted: a proxy nobody holds goes.
  std::vector<ModelElement> m_destroyed;              // Those that a rollback may still revive.
  Destruction* m_destruction = nullptr;
  std::unique_ptr<UuidSource> m_uuids;
  std::int32_t m_resolutionCounter = 0;
  bool m_wasLinked = false;
  std::uint64_t m_id;
};

}  // namespace kd::zero
