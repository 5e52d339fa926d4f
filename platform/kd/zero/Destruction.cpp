// Destroying an element with all that it contains, without recursion.
#include "kd/zero/ModelImpl.h"

namespace kd::zero {

/// The whole tree is gathered before any link is ended. A list that links to many of its elements
/// can then drop them all at once, where one at a time would take quadratic time.
class Destruction {
 public:
  explicit Destruction(Model::Impl& model) noexcept : m_model(model) { model.m_destruction = this; }
  Destruction(const Destruction&) = delete;
  ~Destruction() {
    for (const ModelElement& element : m_dying) element.get()->m_dying = false;
    m_model.m_destruction = nullptr;
  }

  static Destruction* runningIn(const Model::Impl& model) noexcept { return model.m_destruction; }
  std::uint64_t serial() const noexcept { return m_serial; }

  void enlist(ModelElement::Impl& element) {
    if (element.m_dying) return;
    m_dying.push_back(element.This());
    element.m_dying = true;
  }

  void run() {
    // The list grows as each element enlists its children.
    for (std::size_t i = 0; i < m_dying.size(); ++i) gatherChildren(*m_dying[i].get());
    for (const ModelElement& element : m_dying) disconnect(*element.get());
    for (const ModelElement& element : m_dying) m_model.kill(*element.get());
  }

 private:
  static void gatherChildren(ModelElement::Impl& element) {
    if (element.isProxy()) return;
    element.notifyDestroying();
    element.aboutToDestroy();
    element.doDestroy(false, false);
  }

  static void disconnect(ModelElement::Impl& element) {
    if (!element.isProxy()) element.disassociateIncoming();
    const ModelElement::Impl* const container = element.basicContainer();
    if (container && !container->m_dying) element.leaveContainer();
    element.basicSetContainer(nullptr, {});
  }

  static inline std::atomic<std::uint64_t> lastSerial = 0;

  Model::Impl& m_model;
  std::uint64_t m_serial = lastSerial.fetch_add(1, std::memory_order_relaxed) + 1;
  std::vector<ModelElement> m_dying;
};

void ModelElement::Impl::destroy() {
  if (!isAlive()) return;
  Transaction transaction = beginStep();
  {
    Destruction destruction(*m_model);
    destruction.enlist(*this);
    destruction.run();
  }
  transaction.commit();
}

void ModelElement::Impl::destroyRecursively(bool, bool, bool) {
  if (!isAlive()) return;
  if (Destruction* const running = Destruction::runningIn(*m_model)) return running->enlist(*this);
  destroy();
}

bool ModelElement::Impl::diesSilentlyWith(const ModelElement& other) const noexcept {
  const Impl* const impl = other.get();
  if (!m_dying || m_model->observer()) return false;
  return impl && impl->m_dying && impl->m_model == m_model && !impl->isProxy();
}

std::uint64_t ModelElement::Impl::destructionSerial() const noexcept {
  return m_dying ? Destruction::runningIn(*m_model)->serial() : 0;
}

}  // namespace kd::zero
